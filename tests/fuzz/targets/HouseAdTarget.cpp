#include <algorithm>
#include <optional>

#include "app/G.h"
#include "app/ServiceSetUp.h"
#include "drive/Flitwen.h"
#include "drive/TestDevice.h"
#include "platform/classic/Draw.h"
#include "platform/classic/Stage.h"
#include "platform/codec/Picture.h"
#include "platform/codec/PictureHeader.h"
#include "platform/host/Files.h"
#include "platform/host/HttpRequest.h"
#include "platform/host/Journal.h"
#include "servers/ServerSettings.h"
#include "support/Paths.h"
#include "support/ScriptedNetwork.h"
#include "targets/PictureSeeds.h"
#include "targets/Target.h"
#include "zel/vantrel/Vantrel.h"
#include "zel/vantrel/VantrelDisk.h"

namespace fuzz {
namespace {

namespace Files = platform::Files;

constexpr std::string_view BASE_URL = "${BASE_URL}";
constexpr const char* PICTURE_PATH = "/quendra.png";
// What a house ad may open: a site, or the store's page of its app.
constexpr std::string_view WEB_AND_STORE_SCHEMES[] = {"http", "https", "market"};
// Four times the box's width and height leave room for a picture made for a larger screen.
constexpr double MAX_PIXELS_PER_BOX_PIXEL = 16;

std::string shippedDocument() {
    std::string document =
        Files::readText(test::sourcePath("assets/server/vantrel-android-default.txt"));
    return document.replace(document.find(BASE_URL), BASE_URL.size(), test::ScriptedNetwork::URL);
}

// A house ad as the game runs it: the document is fetched, its picture fetched or taken from the
// cache, and the ad shown, drawn and tapped. Each input has house ads of their own, made and
// started by the game's own set-up, in the running game, once its start-up is over.
class HouseAdRun : public Target {
protected:
    HouseAdRun() {
        network.emplace();
        while (!flitwen::G::i().stateShopGpu) device.stepUndrawn();
        device.settle();
        platform::Journal::i().onEntry.add({this, &HouseAdRun::noteLink});
    }

    // With the previous input's document and picture forgotten. False when there was no ad to show.
    bool showAd(const std::string& document, const std::string& picture) {
        const std::string save = Files::storagePath(flitwen::G::SAVE_PATH);
        const platform::Bytes saved = Files::read(save);
        const bool shown = fetchAndShow(document, picture);
        require(Files::isFile(save) && Files::read(save) == saved, "the game's save is untouched");
        return shown;
    }

    static bool isWebOrStore(const std::string& url) {
        const size_t end = url.find("://");
        if (end == std::string::npos) return false;
        const std::string scheme = platform::toLower(url.substr(0, end));
        const std::string_view rest = std::string_view(url).substr(end + 3);
        const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
        return std::ranges::find(WEB_AND_STORE_SCHEMES, scheme) !=
                   std::end(WEB_AND_STORE_SCHEMES) &&
               std::ranges::all_of(url, [](char c) { return c > ' ' && c < '\x7F'; }) &&
               !authority.empty() && authority.find('@') == std::string_view::npos;
    }

    void noteLink(const platform::Journal::Entry& entry) {
        if (entry.kind == "url") links.push_back(entry.fields.at("url").asText());
    }

    // The box that the running game gave its own house ads.
    double boxPixels() const {
        const zel::Vantrel& game = *flitwen::G::i().houseAd;
        return game.targetWidth * game.targetHeight;
    }

    std::vector<std::string> links;

private:
    bool fetchAndShow(const std::string& document, const std::string& picture) {
        const zel::Vantrel& game = *flitwen::G::i().houseAd;
        Files::remove(zel::VantrelDisk().path);
        network->reply(documentPath(game.url), document);
        network->reply(PICTURE_PATH, picture);
        classic::Stage& stage = classic::Stage::i();
        const std::unique_ptr<zel::Vantrel> ads =
            flitwen::ServiceSetUp(flitwen::G::i()).startVantrel();
        platform::HttpRequest::settle();
        device.stepUndrawn();
        network->takeRequests();
        require(ads->disk.saveError.empty(), "the document can be saved");
        if (!ads->isReady()) return false;

        platform::BitmapData screen(static_cast<int>(game.screenWidth),
                                    static_cast<int>(game.screenHeight));
        const int withoutAd = stage.numChildren();
        classic::draw(screen, ads->show());
        links.clear();
        const platform::Point centre{game.screenWidth / 2, game.screenHeight / 2};
        stage.input.pointerDown(centre);
        stage.input.pointerUp(centre);
        require(stage.numChildren() == withoutAd, "a tap ends the ad");
        require(std::ranges::all_of(links, isWebOrStore),
                "a tap opens only a site or the store, by a visible address with a host and no "
                "user part");
        return true;
    }

    // The document for every country, which is asked for when the country has none of its own.
    static std::string documentPath(const std::string& url) {
        return url.substr(url.find('/', url.find("://") + 3)) + ".txt";
    }

    drive::DeviceOptions options() const {
        drive::DeviceOptions chosen;
        chosen.screen = {320, 480};
        chosen.applicationFolder = test::buildPath("app");
        chosen.dataFolder = folder.path();
        chosen.settingsFile = settings.file();
        return chosen;
    }

    test::TempFolder folder;
    const test::ServerSettings settings{test::ScriptedNetwork::URL};
    // Made once the device has begun its run, and kept until the device has ended it.
    std::optional<test::ScriptedNetwork> network;
    drive::Flitwen flitwen;
    drive::TestDevice device{flitwen, options()};
};

// The input is the house-ad document. Its pictures come from the cache, when it names the one that
// is there.
class HouseAdTarget final : public HouseAdRun {
public:
    // With links that must not be opened, too.
    Inputs seeds() override {
        std::string hostile = shippedDocument();
        const std::string_view link = "https://apps.example.com/quendra";
        std::string userPart = shippedDocument();
        return {shippedDocument(), hostile.replace(hostile.find(link), link.size(), "Data:,x"),
                userPart.replace(userPart.find(link), link.size(),
                                 "https://u:p@apps.example.com/&#10;quendra")};
    }

    void read(std::string_view input) override {
        Files::write(Files::storagePath("quendra.png"), picture);
        showAd(std::string(input), {});
    }

private:
    const platform::Bytes picture = platform::Picture::encodePng({8, 12});
};

// The input is the picture that the shipped document leads to, as the web serves it.
class HouseAdPictureTarget final : public HouseAdRun {
public:
    // The shipped one, and one that declares far more pixels than it holds.
    Inputs seeds() override {
        Inputs pictures = pictureSeeds();
        pictures.push_back(Files::readText(test::sourcePath("assets/server/quendra.png")));
        pictures.push_back(Files::readText(test::sourcePath("tests/support/pictures/vast.png")));
        return pictures;
    }

    void read(std::string_view input) override {
        Files::remove(Files::storagePath("quendra.png"));
        if (!showAd(document, std::string(input))) return;
        const platform::Picture::Header header =
            platform::Picture::readHeader(platform::asBytes(input));
        require(double(header.width) * header.height <= MAX_PIXELS_PER_BOX_PIXEL * boxPixels(),
                "a picture far larger than the ad's box is not shown");
    }

private:
    const std::string document = shippedDocument();
};

}  // namespace

std::unique_ptr<Target> makeHouseAdTarget() {
    return std::make_unique<HouseAdTarget>();
}

std::unique_ptr<Target> makeHouseAdPictureTarget() {
    return std::make_unique<HouseAdPictureTarget>();
}

}  // namespace fuzz
