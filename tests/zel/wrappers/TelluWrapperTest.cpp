/*
 * Checks that a wrapper passes calls on to its extension with the arguments in order, fills in
 * defaults and returns the extension's answer. A mock takes the place of the extension, and each
 * expectation is set just before the call that meets it. Arguments of one type get different
 * values, so that two swapped ones would fail the test.
 */
#include <gmock/gmock.h>

#include "zel/wrappers/brookfen/TelluWrapper.h"

namespace {

using platform::BitmapData;
using platform::Value;
using testing::Eq;
using testing::Ref;

// The operations with several arguments of one type, which the compiler would let a forward mix up.
struct Extension : platform::SocialSharing {
    MOCK_METHOD(void, showEmailComposer, (Text, Text, Text, bool), (override));
    MOCK_METHOD(void, showEmailComposerWithBitmap, (Text, Text, Text, bool, const BitmapData&),
                (override));
    MOCK_METHOD(void, initFacebook, (Text, Text), (override));
    MOCK_METHOD(void, showFacebookFeedDialog,
                (Text, Text, Text, Text, OptionalText, OptionalText, const Value&), (override));
    MOCK_METHOD(void, showFacebookRequestDialog,
                (Text, OptionalText, OptionalText, OptionalText, OptionalText, OptionalText, bool),
                (override));
    MOCK_METHOD(void, facebookGraphRequest, (Text, Text, const Value&, OptionalText), (override));
    MOCK_METHOD(void, shareGenericMessage, (Text, Text, bool, double, double), (override));
    MOCK_METHOD(void, shareGenericMessageWithImage,
                (Text, Text, bool, const BitmapData&, double, double), (override));
    MOCK_METHOD(std::optional<std::string>, getFbAccessToken, (), (const, override));
};

TEST(TelluWrapper, HandsArgumentsAndDefaultsToTheExtensionAndItsAnswerBack) {
    // A strict mock fails on a call that was not expected, so a forward to the wrong operation is
    // caught as well.
    testing::StrictMock<Extension> extension;
    zel::TelluWrapper wrapper;
    // C++ takes default arguments from the static type, so calls through this reference use the
    // defaults declared in the base.
    zel::TelluWrapperBase& tellu = wrapper;
    EXPECT_EQ(tellu.getFbAccessToken(), std::nullopt) << "there is no extension before init";

    // Set directly instead of through init, so that the calls reach the mock.
    wrapper.tellu = &extension;
    const BitmapData picture(1, 1);
    EXPECT_CALL(extension, showEmailComposer("a", "b", "c", true));
    tellu.showEmailComposer("a", "b", "c", true);
    // Ref compares addresses: the extension has to receive this very picture, not a copy.
    EXPECT_CALL(extension, showEmailComposerWithBitmap("a", "b", "c", true, Ref(picture)));
    tellu.showEmailComposerWithBitmap("a", "b", "c", true, picture);
    EXPECT_CALL(extension, initFacebook("a", ""));
    tellu.initFacebook("a");
    EXPECT_CALL(extension, showFacebookFeedDialog("a", "b", "c", "d", Eq("e"), Eq("f"), Value(7)));
    tellu.showFacebookFeedDialog("a", "b", "c", "d", "e", "f", 7);
    EXPECT_CALL(extension,
                showFacebookRequestDialog("a", Eq("b"), Eq("c"), Eq("d"), Eq("e"), Eq("f"), false));
    tellu.showFacebookRequestDialog("a", "b", "c", "d", "e", "f");
    // One argument is given, and the method GET, an empty value and no last text are filled in.
    EXPECT_CALL(extension, facebookGraphRequest("a", "GET", Value(), Eq(std::nullopt)));
    tellu.facebookGraphRequest("a");
    // The 5 is given and the 1024 is the default for the last argument.
    EXPECT_CALL(extension, shareGenericMessage("a", "b", true, 5, 1024));
    tellu.shareGenericMessage("a", "b", true, 5);
    EXPECT_CALL(extension, shareGenericMessageWithImage("a", "b", true, Ref(picture), 5, 1024));
    tellu.shareGenericMessageWithImage("a", "b", true, picture, 5);
    EXPECT_CALL(extension, getFbAccessToken()).WillOnce(testing::Return("token"));
    EXPECT_EQ(tellu.getFbAccessToken(), "token");
}

}  // namespace
