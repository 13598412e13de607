/*
 * Loads sounds through the manager over several frames and checks what the player then plays. The
 * fixture writes three files, packs them with a cipher and hands the same cipher to the manager.
 * Entries are queued by id, a juggler drives the load, and a completion callback marks the point
 * from which the ids can be played. A played sound is identified by its length, volume and
 * category, taken from the player's channel record.
 */
#include <gmock/gmock.h>

#include "platform/base/Random.h"
#include "platform/host/Files.h"
#include "support/TestRun.h"
#include "support/TestSound.h"
#include "zel/crypto/CryptoByteArrayIntrinsicXOR32CustomSpaced.h"
#include "zel/pack/QXPack.h"
#include "zel/sounds/SoundPackManager.h"
#include "zel/sounds/SoundPlayerBase2.h"
#include "zel/utils/Juggler.h"

namespace zel {
namespace {

namespace Files = platform::Files;

// The files are told apart by their length in seconds.
constexpr double SHORT = 0.1;
constexpr double LONG = 0.2;

struct SoundPackManagerTest : testing::Test {
    struct Played {
        double seconds;
        double volume;
        SoundCategory category = SoundCategory::effect;
        bool operator==(const Played&) const = default;
    };

    SoundPackManagerTest() {
        const std::pair<const char*, platform::Bytes> contents[] = {
            {"se/short.mp3", test::toneMp3(SHORT)},
            {"se/long.mp3", test::toneMp3(LONG)},
            {"se/damaged.mp3", platform::Bytes(500, 1)}};
        std::vector<std::string> files;
        for (const auto& [name, bytes] : contents) {
            Files::write(files.emplace_back(Files::applicationPath(name)), bytes);
        }
        // The cipher is passed as the hook for the whole pack, so the table of paths is encrypted
        // along with the bodies.
        QXPack::packFilesList(files, packPath,
                              [this](platform::Bytes& pack) { cipher->encrypt(pack); });
    }

    void init(bool fromPack = true, int loadStep = 2) {
        // With the loose files gone, a sound that plays can have come from nowhere but the pack.
        if (fromPack) Files::remove(Files::applicationPath("se"));
        manager.init(player, nullptr, "sounds.qx", "sound.sav", fromPack, cipher, nullptr, nullptr,
                     loadStep);
    }

    void add(const std::string& id, const char* file, int volume = 35, bool isBgm = false) {
        manager.lazyCreateDebugSoundPackage("label " + id, id, isBgm, "se/", file, volume);
    }

    // The number of frames that the load takes.
    int load() {
        int frames = 0;
        manager.initSoundsFromLazyAsync(juggler, [this] { ++completions; });
        // The limit of 100 frames ends the loop if completion is never reported. The counter must
        // be 0 on entry, or the loop does not run at all.
        for (; completions == 0 && frames < 100; ++frames) {
            EXPECT_FALSE(play("hit")) << "registered before the load was complete";
            juggler.update(0);
        }
        return frames;
    }

    // Empty when the id started nothing. Otherwise the first channel record is read and the sound
    // is stopped again, so that the next call finds its own record in first place.
    std::optional<Played> play(std::string_view id) {
        player.play(id);
        if (player.channelInfos2.length == 0) return {};
        const SoundChannelInfo& record = *player.channelInfos2[0];
        const Played played{static_cast<double>(record.sound->frames()) / platform::AUDIO_RATE,
                            record.soundTransform->volume, record.categoryInfo->category};
        player.stopSound(id);
        return played;
    }

    test::TestRun run;
    test::LogCapture log;
    const std::string packPath = Files::applicationPath("sounds.qx");
    const SoundPackManager::Cipher cipher =
        std::make_shared<CryptoByteArrayIntrinsicXOR32CustomSpaced>(12345, 678, 128, 2);
    SoundPlayerBase2 player;
    Juggler juggler;
    SoundPackManager manager;
    int completions = 0;
};

TEST_F(SoundPackManagerTest, TakesTwoEntriesAFrameAndOneMoreFrameToRegister) {
    init();
    manager.lazyCreateDebugSoundLabel("BGM");
    add("music", "long.mp3", 12, true);
    manager.lazyCreateDebugSoundLabel("SE");
    for (int entry = 0; entry < 10; ++entry) add("hit", "short.mp3");
    // The two labels count as entries too: 2 labels, 1 music and 10 hits make 13, which take 7
    // frames at two a frame, and registering takes the eighth.
    EXPECT_EQ(load(), 8);
    EXPECT_EQ(play("music"), (Played{LONG, 0.12, SoundCategory::bgm}));
    EXPECT_EQ(play("hit"), (Played{SHORT, 0.35}));
    // Another update after completion must not report it a second time.
    juggler.update(0);
    EXPECT_EQ(completions, 1);
}

TEST_F(SoundPackManagerTest, LaterEntriesOfAnIdOnlyAddVariants) {
    init(true, 1);
    add("hit", "short.mp3");
    add("hit", "long.mp3", 90, true);
    EXPECT_EQ(load(), 3);
    // A draw of 0.9 picks the second of two variants, the long file. Volume and category still
    // come from the first entry, so the 90 and the music flag have no effect.
    platform::Random::i().script = [] { return 0.9; };
    EXPECT_EQ(play("hit"), (Played{LONG, 0.35}));
}

TEST_F(SoundPackManagerTest, TheSettingsOverrideFileAndVolume) {
    DiskDict settings(DiskDict::buildPathToApplicationStorage("sound.sav"));
    // Settings are looked up by label, not by id, and the volume has the suffix _VOLUME. The
    // fraction of 50.9 is dropped, giving 0.5. Empty values leave the file and volume from the
    // code in force, while text that is no number gives volume 0.
    settings.dict = {{"label hit", "long.mp3"},
                     {"label hit_VOLUME", "50.9"},
                     {"label blank", ""},
                     {"label blank_VOLUME", ""},
                     {"label odd_VOLUME", "loud"}};
    settings.save(true);
    init();
    for (const char* id : {"hit", "blank", "odd"}) add(id, "short.mp3");
    load();
    EXPECT_EQ(play("hit"), (Played{LONG, 0.5}));
    EXPECT_EQ(play("blank"), (Played{SHORT, 0.35}));
    EXPECT_EQ(play("odd"), (Played{SHORT, 0}));
}

struct SoundSourceTest : SoundPackManagerTest, testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(FromPack, SoundSourceTest, testing::Bool());

TEST_P(SoundSourceTest, AMissingOrDamagedFileSilencesOnlyItsOwnId) {
    // The parameter chooses between the pack and the loose files, and both sources have to treat a
    // bad entry alike.
    init(GetParam());
    add("missing", "missing.mp3");
    add("damaged", "damaged.mp3");
    add("hit", "short.mp3");
    load();
    EXPECT_FALSE(play("missing") || play("damaged"));
    // Each failure has to name its file in the log, as the load itself completes normally.
    EXPECT_TRUE(log.contains("se/missing.mp3") && log.contains("se/damaged.mp3"));
    EXPECT_TRUE(play("hit"));
}

TEST_F(SoundPackManagerTest, WithoutAUsablePackTheLoadCompletesSilent) {
    const platform::Bytes pack = Files::read(packPath);
    // Queued once, ahead of init, the entry outlasts the repeated init and load calls below: each
    // round again takes one frame for it and one to register.
    add("hit", "short.mp3");
    // The three lengths stand for a pack cut short, one too small to hold even the 4-byte count,
    // and no file at all.
    for (const size_t keptBytes : {pack.size() - 100, size_t{3}, size_t{0}}) {
        Files::remove(packPath);
        if (keptBytes > 0) Files::write(packPath, platform::ByteView(pack).first(keptBytes));
        // Log and counter start afresh, so that every round has to produce its own message and its
        // own completion.
        log.lines.clear();
        completions = 0;
        init();
        EXPECT_EQ(load(), 2);
        EXPECT_FALSE(play("hit"));
        EXPECT_TRUE(log.contains("sounds.qx"));
    }
}

}  // namespace
}  // namespace zel
