/*
 * Declares the sharing wrapper that has a real extension behind it. Callers can hold it as a
 * `TelluWrapperBase` and need not know which of the two they have. The signals and the `created`
 * flag are inherited, so listeners can be attached through the base, even before `init`. What this
 * class adds is the pointer to the extension and the accessor through which the operations reach
 * it.
 */
#pragma once

#include "zel/wrappers/brookfen/TelluWrapperBase.h"

namespace zel {

// Sharing on a device that has the extension: every operation is the extension's, and its events
// become signals. Until `init` has made the extension's instance, it answers as its base does.
class TelluWrapper : public TelluWrapperBase, public virtual platform::Trackable {
public:
    // The implementation ignores the value. A default argument is taken from the static type of
    // the call, so this one repeats the base's to keep both ways of calling equal.
    void init(const platform::Value& o = {}) override;
    // Tells what the device can do, while `created` tells whether `init` has attached to it:
    // before `init`, a supported device gives true here and false there.
    bool isSupported() const override;

    bool isEmailAvailable() const override;
    void showEmailComposer(Text subject, Text toWhom, Text body, bool isBodyHtml) override;
    void showEmailComposerWithBitmap(Text subject, Text toWhom, Text body, bool isBodyHtml,
                                     const platform::BitmapData& bitmapData) override;

    // `override` matters for these long lists of parameters: if a signature drifted from the
    // inherited one, the inherited operation that does nothing would run instead, and here that
    // fails to compile.
    void initFacebook(Text appId, Text urlSchemeSuffix) override;
    void authenticateWithFacebook(Text readPermissions) override;
    void requestNewFacebookReadPermissions(Text permissions) override;
    void requestNewFacebookPublishPermissions(Text permissions) override;
    bool isFacebookAuthenticated() const override;
    void logoutFacebook() override;
    void showFacebookFeedDialog(Text name, Text caption, Text message, Text description,
                                OptionalText linkUrl, OptionalText imageUrl,
                                const platform::Value& extraParams) override;
    void showFacebookRequestDialog(Text message, OptionalText title, OptionalText data,
                                   OptionalText filters, OptionalText to, OptionalText excludeIds,
                                   bool frictionless) override;
    void facebookGraphRequest(Text graphPath, Text httpMethod, const platform::Value& params,
                              OptionalText publishPermissions) override;
    void requestFacebookFriends(const platform::Value& extraParams) override;
    void requestMyFacebookProfile() override;
    void facebookPostPhoto(Text message, const platform::BitmapData& image) override;
    std::optional<std::string> getFbAccessToken() const override;
    double getFbAccessExpiry() const override;
    void publishInstall() override;

    bool isGenericShareAvailable() const override;
    void shareGenericMessage(Text subject, Text message, bool isHtml, double popoverX,
                             double popoverY) override;
    void shareGenericMessageWithImage(Text subject, Text message, bool isHtml,
                                      const platform::BitmapData& image, double popoverX,
                                      double popoverY) override;

    void showTweetSheet(Text message) override;
    void showTweetSheetWithImage(Text message, const platform::BitmapData& image) override;
    bool isTweetSheetAvailable() const override;

    void displaySocialComposerView(Text serviceType, Text message,
                                   const platform::BitmapData* image, OptionalText url) override;
    bool isSocialServiceAvailable(Text serviceType) const override;

    // Null until `init` succeeds, and not reset by any method afterwards. It does not own what it
    // points to.
    platform::SocialSharing* tellu = nullptr;

private:
    // The one place that tests `tellu` for null; a new operation should go through it and not use
    // the pointer directly.
    platform::SocialActions& extension() const;
};

}  // namespace zel
