/*
 * Passes sharing calls on to the platform's extension, and the extension's events back as signals.
 * Each operation goes through `extension()`, which picks the real instance once `init` has found
 * one and a plain `SocialActions` until then. The operations therefore need no check of their own
 * and can be called before `init` or on a device without support. Apart from `init`, no method
 * here changes the wrapper's own state.
 */
#include "zel/wrappers/brookfen/TelluWrapper.h"

namespace zel {

using platform::SocialSharing;

void TelluWrapper::init(const platform::Value&) {
    // Without support `tellu` stays null and `created` false, so later calls keep going to the
    // plain object.
    if (!isSupported()) return;
    // The instance is the platform's shared one; the wrapper only points to it and does not delete
    // it.
    tellu = &SocialSharing::i();
    created = true;
    // The signals' names differ from the events' names, so the pairing is made here by hand. The
    // outcome is handed on by reference, unchanged.
    tellu->onGenericShareCompleted.add(
        {this, [this](Outcome outcome) { onGenericMessageShared.dispatch(outcome); }});
    tellu->onComposerCancelled.add(
        {this, [this](Outcome outcome) { onSocialComposerCanceled.dispatch(outcome); }});
    tellu->onComposerFinished.add(
        {this, [this](Outcome outcome) { onSocialComposerFinished.dispatch(outcome); }});
}

// This asks the class, not the instance, so it can answer before `init`, which relies on it.
bool TelluWrapper::isSupported() const {
    return SocialSharing::isSupported();
}

// The fallback is one object, made at the first call and shared by all wrappers. Both branches are
// lvalues, so the result refers to the real instance as a `SocialActions` and nothing is copied.
// The method is const so that the const queries can use it, yet it returns a mutable reference for
// the operations that are not const.
platform::SocialActions& TelluWrapper::extension() const {
    static platform::SocialActions none;
    return tellu ? *tellu : none;
}

// The answer comes from the extension at each call; nothing is remembered here, so it may change
// once `init` has run.
bool TelluWrapper::isEmailAvailable() const {
    return extension().isEmailAvailable();
}

void TelluWrapper::showEmailComposer(Text subject, Text toWhom, Text body, bool isBodyHtml) {
    extension().showEmailComposer(subject, toWhom, body, isBodyHtml);
}

// The bitmap is passed by reference and not copied here.
void TelluWrapper::showEmailComposerWithBitmap(Text subject, Text toWhom, Text body,
                                               bool isBodyHtml,
                                               const platform::BitmapData& bitmapData) {
    extension().showEmailComposerWithBitmap(subject, toWhom, body, isBodyHtml, bitmapData);
}

void TelluWrapper::initFacebook(Text appId, Text urlSchemeSuffix) {
    extension().initFacebook(appId, urlSchemeSuffix);
}

void TelluWrapper::authenticateWithFacebook(Text readPermissions) {
    extension().authenticateWithFacebook(readPermissions);
}

void TelluWrapper::requestNewFacebookReadPermissions(Text permissions) {
    extension().requestNewFacebookReadPermissions(permissions);
}

void TelluWrapper::requestNewFacebookPublishPermissions(Text permissions) {
    extension().requestNewFacebookPublishPermissions(permissions);
}

bool TelluWrapper::isFacebookAuthenticated() const {
    return extension().isFacebookAuthenticated();
}

void TelluWrapper::logoutFacebook() {
    extension().logoutFacebook();
}

// The optional texts go on as they came; no default is put in place of an absent link or image.
void TelluWrapper::showFacebookFeedDialog(Text name, Text caption, Text message, Text description,
                                          OptionalText linkUrl, OptionalText imageUrl,
                                          const platform::Value& extraParams) {
    extension().showFacebookFeedDialog(name, caption, message, description, linkUrl, imageUrl,
                                       extraParams);
}

void TelluWrapper::showFacebookRequestDialog(Text message, OptionalText title, OptionalText data,
                                             OptionalText filters, OptionalText to,
                                             OptionalText excludeIds, bool frictionless) {
    extension().showFacebookRequestDialog(message, title, data, filters, to, excludeIds,
                                          frictionless);
}

// Method, path and parameters are not checked here, so a mistake in them first shows in the
// extension.
void TelluWrapper::facebookGraphRequest(Text graphPath, Text httpMethod,
                                        const platform::Value& params,
                                        OptionalText publishPermissions) {
    extension().facebookGraphRequest(graphPath, httpMethod, params, publishPermissions);
}

void TelluWrapper::requestFacebookFriends(const platform::Value& extraParams) {
    extension().requestFacebookFriends(extraParams);
}

void TelluWrapper::requestMyFacebookProfile() {
    extension().requestMyFacebookProfile();
}

void TelluWrapper::facebookPostPhoto(Text message, const platform::BitmapData& image) {
    extension().facebookPostPhoto(message, image);
}

// The token is not kept in the wrapper, so there is no copy to clear in `logoutFacebook`.
std::optional<std::string> TelluWrapper::getFbAccessToken() const {
    return extension().getFbAccessToken();
}

// The number is not converted, so its unit is the extension's.
double TelluWrapper::getFbAccessExpiry() const {
    return extension().getFbAccessExpiry();
}

void TelluWrapper::publishInstall() {
    extension().publishInstall();
}

bool TelluWrapper::isGenericShareAvailable() const {
    return extension().isGenericShareAvailable();
}

// The popover's position is passed on unscaled; a caller with coordinates of its own has to
// convert them first.
void TelluWrapper::shareGenericMessage(Text subject, Text message, bool isHtml, double popoverX,
                                       double popoverY) {
    extension().shareGenericMessage(subject, message, isHtml, popoverX, popoverY);
}

void TelluWrapper::shareGenericMessageWithImage(Text subject, Text message, bool isHtml,
                                                const platform::BitmapData& image, double popoverX,
                                                double popoverY) {
    extension().shareGenericMessageWithImage(subject, message, isHtml, image, popoverX, popoverY);
}

// Availability is not tested here; a caller who needs to know asks `isTweetSheetAvailable` first.
void TelluWrapper::showTweetSheet(Text message) {
    extension().showTweetSheet(message);
}

void TelluWrapper::showTweetSheetWithImage(Text message, const platform::BitmapData& image) {
    extension().showTweetSheetWithImage(message, image);
}

bool TelluWrapper::isTweetSheetAvailable() const {
    return extension().isTweetSheetAvailable();
}

// The image is a pointer here, where the other calls take a reference. It is handed on without
// being read, even when null.
void TelluWrapper::displaySocialComposerView(Text serviceType, Text message,
                                             const platform::BitmapData* image, OptionalText url) {
    extension().displaySocialComposerView(serviceType, message, image, url);
}

bool TelluWrapper::isSocialServiceAvailable(Text serviceType) const {
    return extension().isSocialServiceAvailable(serviceType);
}

}  // namespace zel
