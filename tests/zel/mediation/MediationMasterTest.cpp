/*
 * Tests how a MediationMaster starts its video, banner, full-screen and text parts, either at once
 * from saved data or by locating the country and fetching documents. The Master below keeps saved
 * state in memory and, in place of adding adapters, notes the data handed to its setup hooks.
 * Comparing `used` with `saved` therefore shows where each kind got its data. Tests set the
 * server, the saved state and the random draws before start(), which acts on them immediately.
 */
#include <gmock/gmock.h>

#include "platform/base/Random.h"
#include "platform/codec/Json.h"
#include "servers/ScriptedServer.h"
#include "zel/mediation/MediationLoader.h"
#include "zel/mediation/MediationMaster.h"

namespace {

using platform::Value;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Saves into `saved`, and notes in `used` what its hooks were given.
struct Master : zel::MediationMaster {
    using Text = std::optional<std::string>;

    // An empty optional means that nothing has been saved yet.
    Text savedCountry() const override { return country; }
    Text savedText() const override { return text; }
    // The lookup goes through a temporary Value, so asking for a kind that was never saved adds no
    // entry to `saved`.
    Value savedBanner() const override { return Value(saved)["banner"]; }
    Value savedFull() const override { return Value(saved)["full"]; }
    Value savedVideo() const override { return Value(saved)["video"]; }
    void setSavedCountry(const std::string& value) override { country = value; }
    void setSavedText(const std::string& value) override { text = value; }
    void setSavedBanner(const Value& value) override { saved["banner"] = value; }
    void setSavedFull(const Value& value) override { saved["full"] = value; }
    void setSavedVideo(const Value& value) override { saved["video"] = value; }

    void setupFullMediation(zel::FullScreenMediation&, const Value& data) override {
        used["full"] = data;
    }
    void setupBannerMediation(zel::BannerMediation&, const Value& data) override {
        used["banner"] = data;
    }
    void setupVideoMediation(zel::FullScreenMediation&, const Value& data) override {
        used["video"] = data;
    }
    void doExtraWorkTextMediation(const std::string& txt) override { link = txt; }

    Text country, text, link;
    Value::Object saved, used;
};

class MediationMasterTest : public testing::Test {
protected:
    MediationMasterTest() {
        server.settings.apply();
        master.enableVideo = master.enableBanner = master.enableFull = master.enableText = true;
        master.URL = server.url() + "config/";
        master.FILE_VIDEO = "video";
        master.FILE_BANNER = "banner";
        master.FILE_FULL = "full";
        master.FILE_TEXT = "text";
    }

    // Plain numbers serve as saved data, so they cannot be mistaken for anything that was fetched.
    void saveEverything() {
        master.useSavedCountry = true;
        master.country = "DE";
        master.text = "saved link";
        master.saved = {{"video", 1}, {"banner", 2}, {"full", 3}};
    }

    test::TestRun run;
    test::ScriptedServer server;
    Master master;
};

TEST_F(MediationMasterTest, AFirstStartLocatesFetchesAndSavesWhatItUsed) {
    server.reply("/config/video_us.txt", R"({"Vungle": {}})");
    server.reply("/config/banner.txt", "[2]");
    server.reply("/config/text_us.txt", "Link");
    master.start();
    // With nothing saved, no mediation exists until its document has arrived or been given up.
    EXPECT_FALSE(master.videoMediation || master.bannerMediation || master.fullMediation);
    ASSERT_TRUE(platform::HttpRequest::settle());

    EXPECT_TRUE(master.videoMediation && master.bannerMediation && master.fullMediation);
    // Each kind ends at another stage: video has a document for the country, banner only the one
    // for everybody, and full has none and takes its built-in default.
    EXPECT_EQ(platform::Json::print(master.used),
              R"({"banner":[2],"full":{"admob":{"p":1,"w":1}},"video":{"vungle":{}}})");
    EXPECT_EQ(master.saved, master.used);
    EXPECT_EQ(master.country, "US");
    EXPECT_EQ(master.link, "Link");
    EXPECT_EQ(master.text, "Link");
}

TEST_F(MediationMasterTest, SavedKindsStartAtOnceAndDisabledOnesNotAtAll) {
    saveEverything();
    master.enableFull = false;
    // Saved data is used again for draws below 0.75, so 0.74 is just inside and the next test's
    // 0.75 just outside.
    platform::Random::i().script = [] { return 0.74; };
    master.start();

    EXPECT_EQ(master.used, (Value::Object{{"video", 1}, {"banner", 2}}));
    EXPECT_EQ(master.link, "saved link");
    ASSERT_TRUE(platform::HttpRequest::settle());
    // Nothing at all is requested, not even to locate the country.
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(MediationMasterTest, EachKindDrawsForItselfAndTheLinkLocatesByItself) {
    saveEverything();
    // Counting from 0, draws 2 and 5 give 0.75. The first reused kind takes draws 0 and 1, banner
    // gets 2 and is fetched, the other reused kind takes 3 and 4, and text gets 5 and is fetched
    // as well.
    int draws = 0;
    // A kind that is reused draws a second time, to pick its adapter.
    platform::Random::i().script = [&draws] { return draws++ % 3 == 2 ? 0.75 : 0; };
    master.start();
    EXPECT_TRUE(master.videoMediation && !master.bannerMediation && master.fullMediation);

    ASSERT_TRUE(platform::HttpRequest::settle());
    // Banner asks with the saved country, DE, while the text locates afresh and asks with US. The
    // saved country must survive that.
    EXPECT_THAT(server.takeRequests("/config/"),
                UnorderedElementsAre("/config/banner_de.txt", "/config/banner.txt",
                                     "/config/text_us.txt", "/config/text.txt"));
    EXPECT_EQ(master.country, "DE");
}

TEST_F(MediationMasterTest, ADocumentFarLongerThanAnyRealOneIsNotTaken) {
    // The padding follows valid content, so length is the only ground for refusing these
    // documents. Video then falls back to the document for everybody, and the text, which has
    // none, to its default.
    const std::string padding(64 << 10, ' ');
    server.reply("/config/video_us.txt", R"({"adcolony": {}})" + padding);
    server.reply("/config/video.txt", R"({"vungle": {}})");
    server.reply("/config/text_us.txt", "https://example.com/" + padding);
    master.FILE_TEXT_DEFAULT_CONTENT = "built-in";
    master.start();
    ASSERT_TRUE(platform::HttpRequest::settle());

    EXPECT_EQ(platform::Json::print(master.used["video"]), R"({"vungle":{}})");
    EXPECT_EQ(master.link, "built-in");
}

}  // namespace
