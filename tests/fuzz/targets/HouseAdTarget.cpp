#include <cstdlib>

#include "platform/classic/Draw.h"
#include "platform/classic/Stage.h"
#include "platform/codec/Picture.h"
#include "platform/host/Files.h"
#include "platform/host/HttpRequest.h"
#include "servers/ScriptedServer.h"
#include "support/Paths.h"
#include "targets/Target.h"
#include "zel/vantrel/Vantrel.h"

namespace fuzz {
namespace {

namespace Files = platform::Files;

constexpr int SIDE = 40;

// The input is the house-ad document. The ad that it leads to is shown, drawn and tapped.
class HouseAdTarget final : public Target {
public:
    HouseAdTarget() {
        server.settings.apply();
        // The document names hosts, and none of them may be asked.
        for (const char* proxy : {"http_proxy", "https_proxy"}) {
            setenv(proxy, test::DEAD_SERVER_URL, 1);
        }
        setenv("no_proxy", "", 1);
        Files::write(Files::storagePath("quendra.png"), platform::Picture::encodePng({8, 12}));
    }

    Inputs seeds() override {
        std::string document =
            Files::readText(test::sourcePath("assets/server/vantrel-android-default.txt"));
        const std::string_view base = "${BASE_URL}";
        return {document.replace(document.find(base), base.size(), "http://example.com/")};
    }

    void read(std::string_view input) override {
        Files::remove(zel::VantrelDisk().path);
        server.reply("/ads.txt", std::string(input));
        classic::Stage& stage = classic::Stage::i();
        zel::Vantrel ads;
        ads.init(server.url("/ads"), {}, stage, SIDE, SIDE, SIDE, SIDE);
        ads.start("KR");
        platform::HttpRequest::settle();
        server.takeRequests();
        run.step();
        require(ads.disk.saveError.empty(), "the document can be saved");
        if (!ads.isReady()) return;

        platform::BitmapData screen(SIDE, SIDE);
        classic::draw(screen, ads.show());
        stage.input.pointerDown({SIDE / 2, SIDE / 2});
        stage.input.pointerUp({SIDE / 2, SIDE / 2});
        require(stage.numChildren() == 0, "a tap ends the ad");
    }

private:
    test::TestRun run;
    test::ScriptedServer server;
};

}  // namespace

std::unique_ptr<Target> makeHouseAdTarget() {
    return std::make_unique<HouseAdTarget>();
}

}  // namespace fuzz
