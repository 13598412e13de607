/*
 * Gives each operation a body without effect, so a subclass overrides just what it can offer.
 * SocialSharingStandIn does so for displaySocialComposerView and isSocialServiceAvailable and
 * inherits the rest. The parameters stay unnamed because no body reads them.
 */
#include "platform/extensions/SocialActions.h"

namespace platform {

bool SocialActions::isEmailAvailable() const {
    return false;
}

// The call returns without a sign that nothing was shown; isEmailAvailable is what tells a caller
// so beforehand.
void SocialActions::showEmailComposer(Text, Text, Text, bool) {}

void SocialActions::showEmailComposerWithBitmap(Text, Text, Text, bool, const BitmapData&) {}

void SocialActions::initFacebook(Text, Text) {}

// Has no effect on isFacebookAuthenticated, which goes on answering false after this call.
void SocialActions::authenticateWithFacebook(Text) {}

void SocialActions::requestNewFacebookReadPermissions(Text) {}

void SocialActions::requestNewFacebookPublishPermissions(Text) {}

bool SocialActions::isFacebookAuthenticated() const {
    return false;
}

void SocialActions::logoutFacebook() {}

void SocialActions::showFacebookFeedDialog(Text, Text, Text, Text, OptionalText, OptionalText,
                                           const Value&) {}

void SocialActions::showFacebookRequestDialog(Text, OptionalText, OptionalText, OptionalText,
                                              OptionalText, OptionalText, bool) {}

void SocialActions::facebookGraphRequest(Text, Text, const Value&, OptionalText) {}

void SocialActions::requestFacebookFriends(const Value&) {}

void SocialActions::requestMyFacebookProfile() {}

void SocialActions::facebookPostPhoto(Text, const BitmapData&) {}

std::optional<std::string> SocialActions::getFbAccessToken() const {
    // No token at all, which a caller can tell from a token that is an empty text.
    return std::nullopt;
}

double SocialActions::getFbAccessExpiry() const {
    return 0;
}

void SocialActions::publishInstall() {}

bool SocialActions::isGenericShareAvailable() const {
    return false;
}

void SocialActions::shareGenericMessage(Text, Text, bool, double, double) {}

void SocialActions::shareGenericMessageWithImage(Text, Text, bool, const BitmapData&, double,
                                                 double) {}

void SocialActions::showTweetSheet(Text) {}

void SocialActions::showTweetSheetWithImage(Text, const BitmapData&) {}

bool SocialActions::isTweetSheetAvailable() const {
    return false;
}

// Raises no outcome, so a caller must not wait for one after isSocialServiceAvailable has answered
// false.
void SocialActions::displaySocialComposerView(Text, Text, const BitmapData*, OptionalText) {}

bool SocialActions::isSocialServiceAvailable(Text) const {
    return false;
}

}  // namespace platform
