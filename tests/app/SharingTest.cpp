#include <gmock/gmock.h>

#include "app/G.h"
#include "app/KiipHandlerBase.h"
#include "app/Sharing.h"
#include "platform/base/Random.h"
#include "platform/extensions/Analytics.h"
#include "platform/extensions/SocialSharingStandIn.h"
#include "platform/host/Settings.h"
#include "support/Paths.h"
#include "support/TestRun.h"

namespace {

using flitwen::G;
using flitwen::Sharing;
using platform::SocialSharingStandIn;

// Keeps the moments' names in the order of their saving, so that a test can count them.
struct Rewards : flitwen::KiipHandlerBase {
    void saveMoment(std::string_view momentID, int) override { moments.emplace_back(momentID); }
    std::vector<std::string> moments;
};

class SharingTest : public testing::Test {
protected:
    SharingTest() {
        platform::Settings::i().loadFile(test::sourcePath("assets/settings.toml"));
        g.SCREENSHOT_WIDTH = g.SCREENSHOT_HEIGHT = 8;
    }

    test::TestRun run;
    G& g = G::i();
    Sharing sharing;
};

TEST_F(SharingTest, WordsTheMessageForTheServiceAndTheLanguage) {
    // Asked before any setURL(), so the link is the default one.
    EXPECT_EQ(sharing.getShareMessage("TWITTER", "7"),
              "I just scored 7 pts in #Flitwen! https://video.example.com/flitwen");

    Sharing::setURL("http://x.example/l");
    const struct {
        const char* type;
        const char* language;
        double draw;
        const char* message;
    } cases[] = {
        {"FACEBOOK", "ko", 0, "I just scored 42 pts in #Flitwen! http://x.example/l"},
        {"FACEBOOK", "ja", 0, "今#Flitwenで42点を達成しました! http://x.example/l"},
        {"TWITTER", "ja", 0, "今#Flitwenで42点を達成しました! http://x.example/l"},
        {"SINA_WEIBO", "ja", 0.49, "刚刚在 #Flitwen# 里匹配宝石玩出了 42 分的成绩！"},
        {"SINA_WEIBO", "en", 0.5, "刚才在 #Flitwen# 里玩出了 42 分的成绩！"},
    };
    for (const auto& given : cases) {
        g.language = given.language;
        // Replaces the random source, so that the wording is known beforehand.
        platform::Random::i().script = [draw = given.draw] { return draw; };
        EXPECT_EQ(sharing.getShareMessage(given.type, "42"), given.message);
    }
}

TEST_F(SharingTest, TakesOnlyAShortWebAddressAsTheLink) {
    // The scheme may be in capitals, and the link is kept as it was given.
    for (const std::string link : {"https://example.com/a?b=c&d=%20#e", "HTTP://x"}) {
        Sharing::setURL(link);
        EXPECT_EQ(Sharing::URL(), link);
    }

    std::string noise;
    // As 167 is odd, the 64 bytes all differ. They start with 13, a carriage return, and 180,
    // which is not ASCII.
    for (int byte = 0; byte < 64; ++byte) noise += static_cast<char>(byte * 167 + 13);
    for (const std::string& link : std::vector<std::string>{
             "javascript:alert(1)", "file:///etc/passwd", "ftp://example.com/", "example.com",
             "https://", "http:///etc/passwd", "https://example.com/a b", "https://example.com/\n",
             "https://example.com/\u202Egnp.exe",
             "https://example.com/" + std::string(8 << 20, 'a'), noise, "https://" + noise, ""}) {
        // With another valid link set first, the check shows that a refused one brings back the
        // default and does not just leave the previous link. U+202E in the list reverses the text
        // after it, so "gnp.exe" would be displayed as "exe.png".
        Sharing::setURL("https://example.com/before");
        Sharing::setURL(link);
        EXPECT_EQ(Sharing::URL(), "https://video.example.com/flitwen") << link.substr(0, 40);
    }
}

TEST_F(SharingTest, EveryOutcomeIsLoggedAndOnlyAFinishedOneIsARewardsMoment) {
    const test::LogCapture log;
    g.flurry = &platform::Analytics::i();
    g.language = "de";
    g.region = "AT";
    g.kiipHandler = std::make_unique<Rewards>();
    // The logged type is SINA_WEIBO, as given here, and not the SINAWEIBO of the events. The
    // generic event carries no service at all, so this call has to come before the outcomes.
    sharing.initTellu(1).getShareMessage("SINA_WEIBO", "1");

    SocialSharingStandIn& extension = SocialSharingStandIn::i();
    extension.onGenericShareCompleted.dispatch({});
    extension.onComposerCancelled.dispatch({"SINAWEIBO"});
    extension.onComposerFinished.dispatch({"SINAWEIBO"});

    for (const std::string outcome : {"generic_shared", "canceled", "finished"}) {
        EXPECT_TRUE(
            log.contains("socialcomposer_" + outcome + " language=de region=AT type=SINA_WEIBO"))
            << outcome;
    }
    EXPECT_THAT(static_cast<Rewards&>(*g.kiipHandler).moments, testing::ElementsAre("For Sharing"));
}

TEST_F(SharingTest, WithoutTheExtensionNoServiceIsAvailable) {
    for (const bool supported : {true, false}) {
        // Set before initTellu(), since created has to show the support found there.
        SocialSharingStandIn::i().supported = supported;
        sharing.initTellu(1);
        EXPECT_EQ(sharing.tellu->created, supported);
        EXPECT_EQ(sharing.tellu->isSocialServiceAvailable("TWITTER"), supported);
    }
}

}  // namespace
