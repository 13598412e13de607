/*
 * Feeds one input to the loaders of two saves, the player's and the house ads', then uses what
 * each of them loaded and saves it again. Both readers run on every input, whichever save it was
 * shaped for, and both end in requireSavable(). The seeds come from disk objects filled through
 * their own setters, so they follow whatever form those setters give the data.
 */
#include "app/Disk.h"
#include "platform/codec/Amf3.h"
#include "platform/host/Files.h"
#include "platform/host/Settings.h"
#include "support/Paths.h"
#include "support/TestRun.h"
#include "targets/Target.h"
#include "zel/vantrel/VantrelDisk.h"

namespace fuzz {
namespace {

namespace Files = platform::Files;
using platform::asBytes;
using platform::Value;

// The encoded dictionary alone, without the hash and the encryption that readAsPlayersSave() adds
// to it.
std::string bodyOf(const zel::DiskDict& disk) {
    return std::string(platform::asText(platform::Amf3::encode(disk.dict)));
}

// The input is the body of both saves. The player's gets its right hash, which no fuzzer would hit.
class SaveTarget final : public Target {
public:
    // The member run is constructed before this body, so the settings are loaded into a run that
    // has already begun.
    SaveTarget() { platform::Settings::i().loadFile(test::sourcePath("assets/settings.toml")); }

    Inputs seeds() override {
        flitwen::Disk player;
        player.guid();
        player.setPlayerName("Ann ♥");
        // This is 536870912, beyond the 268435455 that AMF3's integer type can hold.
        player.setCoins(1 << 29);
        player.setBestScore(77);
        player.setIsBgmOn(false);
        player.addBird(player.equipBird());
        player.addNest(player.equipNest());
        player.setDoubleCoinLastTime(test::TestRun::CALENDAR_START);
        player.setMediationFull(Value::Object{{"admob", Value::Object{{"p", 1}, {"w", 0.5}}}});

        zel::VantrelDisk houseAds;
        houseAds.setSavedCountry("KR");
        houseAds.setSavedData(platform::Xml::parse("<Ads><Limit day='1'/>text</Ads>"));
        houseAds.addToViewedList("quendra");
        houseAds.addToViewedList("quendra");
        return {bodyOf(player), bodyOf(houseAds)};
    }

    void read(std::string_view input) override {
        readAsPlayersSave(input);
        readAsHouseAdSave(input);
    }

private:
    static void readAsPlayersSave(std::string_view input) {
        flitwen::Disk disk;
        platform::Bytes body = platform::toBytes(asBytes(input));
        platform::Bytes file;
        // The hash leads the file and is taken from the plain body, so it has to be computed
        // before encryptFunction() works on body in place.
        platform::ByteWriter(file).writeI32(disk.hashFunction(body));
        disk.encryptFunction(body);
        platform::ByteWriter(file).writeBytes(body);
        Files::write(disk.path, file);

        disk.load();
        disk.guid();
        // From here on, loaded values go back in through the setters, so an odd value meets both
        // the getter and the code that builds on it.
        disk.addCoins(disk.bestScore());
        disk.addBird(disk.equipBird());
        disk.addNest(disk.equipNest());
        disk.setMediationFull(disk.mediationBanner());
        requireSavable(disk);
    }

    static void readAsHouseAdSave(std::string_view input) {
        zel::VantrelDisk disk;
        // This save takes the input as it is, with neither hash nor encryption around it.
        Files::write(disk.path, asBytes(input));
        disk.load();
        disk.savedData();
        disk.addToViewedList("quendra");
        require(disk.countSpecificAppViewInDays("quendra", 1) > 0, "a new view counts");
        requireSavable(disk);
    }

    // Whatever loaded must not cost the player the next save.
    static void requireSavable(zel::DiskDict& disk) {
        // Counted after the reader's own changes, so the reload is held against what was in memory
        // at the save. Only the number of keys is compared, not their values.
        const size_t keys = disk.dict.size();
        disk.save();
        require(!disk.isDirty, "what was loaded can be saved");
        disk.load();
        require(disk.dict.size() == keys, "what was saved loads again");
    }

    test::TestRun run;
};

}  // namespace

std::unique_ptr<Target> makeSaveTarget() {
    return std::make_unique<SaveTarget>();
}

}  // namespace fuzz
