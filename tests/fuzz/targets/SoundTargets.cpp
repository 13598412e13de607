#include <cmath>
#include <set>

#include "app/AssetProfiles.h"
#include "app/SoundTable.h"
#include "platform/host/Files.h"
#include "platform/host/Settings.h"
#include "support/Paths.h"
#include "support/TestRun.h"
#include "support/TestSound.h"
#include "targets/PackBytes.h"
#include "targets/Target.h"
#include "zel/crypto/CryptoByteArray.h"
#include "zel/sounds/SoundPackManager.h"
#include "zel/sounds/SoundPlayerBase2.h"
#include "zel/utils/Juggler.h"

namespace fuzz {
namespace {

namespace Files = platform::Files;
using flitwen::SOUND_TABLE;
using flitwen::SoundTableRow;

constexpr double SHORT_SECONDS = 0.05;
// Beyond what is decoded at once, so the music is decoded as it plays.
constexpr double STREAMED_SECONDS = 4.1;
constexpr int FRAMES_HEARD = 1;
// The game's table takes eight; a damaged settings file cannot make it take more.
constexpr int MAX_LOAD_FRAMES = 64;

std::string fileOf(const SoundTableRow& row) {
    return platform::concat(row.folder, row.file);
}

std::string text(const platform::Bytes& bytes) {
    return std::string(platform::asText(bytes));
}

// The game's sound pack before it is enciphered, each sound at its default file.
std::string packOfEverySound() {
    PackEntries entries;
    const platform::Bytes tone = test::toneMp3(SHORT_SECONDS);
    for (const SoundTableRow& row : SOUND_TABLE) {
        if (!row.isHeader()) entries['/' + fileOf(row)] = tone;
    }
    return text(packOf(entries));
}

// The game's sounds, loaded from the pack and the settings file in the application's folders, as
// the game does it at start-up, and then played and mixed.
class SoundRun : public Target {
protected:
    SoundRun() {
        platform::Settings::i().loadFile(test::sourcePath("assets/settings.toml"));
        cipher = flitwen::makeSoundPackCipher();
    }

    void writePack(std::string_view pack) const {
        platform::Bytes file = platform::toBytes(platform::asBytes(pack));
        cipher->encrypt(file);
        Files::write(Files::applicationPath(flitwen::SOUND_PACK_NAME), file);
    }

    // The ids that were registered.
    std::set<std::string, std::less<>> loadAndPlay(zel::SoundPackManager& manager) {
        Player player;
        manager.init(player, nullptr, flitwen::SOUND_PACK_NAME, flitwen::SOUND_SETTINGS_NAME, true,
                     cipher, nullptr, nullptr);
        for (const SoundTableRow& row : SOUND_TABLE) {
            if (row.isHeader()) {
                manager.lazyCreateDebugSoundLabel(row.label);
            } else {
                manager.lazyCreateDebugSoundPackage(row.label, row.id, row.isBgm, row.folder,
                                                    row.file, row.volume);
            }
        }
        zel::Juggler juggler;
        complete = false;
        manager.initSoundsFromLazyAsync(juggler, {this, [this] { complete = true; }});
        for (int frame = 0; frame < MAX_LOAD_FRAMES && !complete; ++frame) juggler.update(0);
        require(complete, "the load completes");

        player.setIsBgmOn(true);
        player.setIsSoundEffectOn(true);
        for (const SoundTableRow& row : SOUND_TABLE) player.play(row.id);
        const test::AudioCapture heard;
        run.step(FRAMES_HEARD);
        for (const float sample : heard.samples) {
            require(std::isfinite(sample), "what plays is sound");
        }
        // Channels outlive their player, and would crowd out the next input's.
        for (const SoundTableRow& row : SOUND_TABLE) player.stopSound(row.id);
        return player.registered;
    }

private:
    class Player final : public zel::SoundPlayerBase2 {
    public:
        void registerSound(std::string_view name, bool bgm, const zel::SoundTransform& transform,
                           std::vector<platform::SoundPtr> sounds) override {
            registered.emplace(name);
            SoundPlayerBase2::registerSound(name, bgm, transform, std::move(sounds));
        }

        std::set<std::string, std::less<>> registered;
    };

    bool complete = false;
    test::TestRun run;
    std::shared_ptr<zel::CryptoByteArray> cipher;
};

// The input is the sound pack, before it is enciphered: its entries and their MP3 files.
class SoundPackTarget final : public SoundRun {
public:
    Inputs seeds() override {
        const SoundTableRow& music = SOUND_TABLE[1];
        return {packOfEverySound(),
                text(packOf({{'/' + fileOf(music), test::toneMp3(STREAMED_SECONDS)}}))};
    }

    void read(std::string_view input) override {
        writePack(input);
        zel::SoundPackManager manager;
        loadAndPlay(manager);
    }
};

// The input is the sound settings file. Whatever it says, a sound that it leaves at its default
// file is loaded.
class SoundSettingsTarget final : public SoundRun {
public:
    SoundSettingsTarget() { writePack(packOfEverySound()); }

    Inputs seeds() override {
        zel::DiskDict settings(seedFolder / "seed.sav");
        settings.set("충돌", "flap.mp3");
        settings.set("충돌_VOLUME", "50");
        settings.set("날개짓", "");
        settings.set("날개짓_VOLUME", "1e9");
        settings.set("버튼_VOLUME", "NaN");
        settings.set("구입", "../../sounds.qx");
        settings.save(true);
        return {Files::readText(settings.path)};
    }

    void read(std::string_view input) override {
        zel::SoundPackManager manager;
        Files::write(zel::DiskDict::buildPathToApplicationStorage(flitwen::SOUND_SETTINGS_NAME),
                     platform::asBytes(input));
        const auto registered = loadAndPlay(manager);
        for (const auto& entry : manager.lazy) {
            const auto* sound = std::get_if<zel::SoundPackManager::LazyPackage>(&entry);
            if (sound && manager.chosenFile(*sound) == sound->defaultFile) {
                require(registered.contains(sound->id), "a sound at its default file loads");
            }
        }
    }

private:
    test::TempFolder seedFolder;
};

}  // namespace

std::unique_ptr<Target> makeSoundPackTarget() {
    return std::make_unique<SoundPackTarget>();
}

std::unique_ptr<Target> makeSoundSettingsTarget() {
    return std::make_unique<SoundSettingsTarget>();
}

}  // namespace fuzz
