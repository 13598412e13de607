/*
 * Declares the sharing operations as virtual functions with working defaults, so the class can be
 * used and derived from without overriding anything. Texts come in as views that the caller owns,
 * and an implementation that needs one after the call has to copy it, as SocialSharingStandIn does
 * for its draft. Default arguments follow the type that the call is made through:
 * SocialSharingStandIn repeats none for its composer, so the short forms work through
 * SocialSharing or this class.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/BitmapData.h"
#include "platform/codec/Value.h"

namespace platform {

// All that can be asked of social sharing. As they stand here, the operations are those of a device
// that offers none of it: they do nothing, and answer false, nothing or 0.
class SocialActions {
public:
    using Text = std::string_view;
    using OptionalText = std::optional<std::string_view>;

    // The ids are compared by their characters, so a caller's own text with the same letters
    // matches too. They view literals, which last for the whole run, so a container may keep the
    // views.
    static constexpr Text SERVICE_FACEBOOK = "FACEBOOK";
    static constexpr Text SERVICE_TWITTER = "TWITTER";
    static constexpr Text SERVICE_SINA_WEIBO = "SINAWEIBO";

    // Lets an implementation be destroyed through a pointer to this class.
    virtual ~SocialActions() = default;

    // E-mail.
    virtual bool isEmailAvailable() const;
    virtual void showEmailComposer(Text subject, Text toWhom, Text body, bool isBodyHtml);
    virtual void showEmailComposerWithBitmap(Text subject, Text toWhom, Text body, bool isBodyHtml,
                                             const BitmapData& bitmapData);

    // Facebook, with the player logged in through the app.
    virtual void initFacebook(Text appId, Text urlSchemeSuffix = "");
    virtual void authenticateWithFacebook(Text readPermissions = "basic_info");
    virtual void requestNewFacebookReadPermissions(Text permissions);
    virtual void requestNewFacebookPublishPermissions(Text permissions);
    virtual bool isFacebookAuthenticated() const;
    virtual void logoutFacebook();
    // An OptionalText left out is distinct from one that holds an empty text; an implementation
    // has to check for a value before it reads one.
    virtual void showFacebookFeedDialog(Text name, Text caption, Text message, Text description,
                                        OptionalText linkUrl = {}, OptionalText imageUrl = {},
                                        const Value& extraParams = {});
    virtual void showFacebookRequestDialog(Text message, OptionalText title = {},
                                           OptionalText data = {}, OptionalText filters = {},
                                           OptionalText to = {}, OptionalText excludeIds = {},
                                           bool frictionless = false);
    // With the path alone this is a GET without parameters or publish permissions.
    virtual void facebookGraphRequest(Text graphPath, Text httpMethod = "GET",
                                      const Value& params = {},
                                      OptionalText publishPermissions = {});
    virtual void requestFacebookFriends(const Value& extraParams = {});
    virtual void requestMyFacebookProfile();
    // The picture is a reference and so is required, unlike the composer's, which is a pointer
    // that may be null.
    virtual void facebookPostPhoto(Text message, const BitmapData& image);
    virtual std::optional<std::string> getFbAccessToken() const;
    // There is no separate answer for a missing expiry: the base returns 0, and getFbAccessToken
    // tells whether there is a token.
    virtual double getFbAccessExpiry() const;
    virtual void publishInstall();

    // The system's own choice of ways to share.
    virtual bool isGenericShareAvailable() const;
    virtual void shareGenericMessage(Text subject, Text message, bool isHtml,
                                     double popoverX = 1024, double popoverY = 1024);
    virtual void shareGenericMessageWithImage(Text subject, Text message, bool isHtml,
                                              const BitmapData& image, double popoverX = 1024,
                                              double popoverY = 1024);

    // Twitter.
    virtual void showTweetSheet(Text message);
    virtual void showTweetSheetWithImage(Text message, const BitmapData& image);
    virtual bool isTweetSheetAvailable() const;

    // The composer of a service, by one of the ids above.
    virtual void displaySocialComposerView(Text serviceType, Text message,
                                           const BitmapData* image = nullptr,
                                           OptionalText url = {});
    // Takes the same ids as the composer. SocialSharingStandIn asks this before it opens one, so
    // the two cannot disagree.
    virtual bool isSocialServiceAvailable(Text serviceType) const;
};

}  // namespace platform
