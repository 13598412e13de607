/*
 * Drives the sound tuning panel with simulated clicks, drags and typing, and judges it by what the
 * player then plays. The fixture writes three files and registers two packages, one of music and
 * one effect; build() turns them into panel rows, so a test adds further files or lines before
 * that call. pick() and typeVolume() act on a row. takePlays() reports the live channels and stops
 * them, so the next check starts from silence.
 */
#include <gmock/gmock.h>

#include "platform/host/Application.h"
#include "platform/host/Files.h"
#include "support/ClassicPointer.h"
#include "support/TestRun.h"
#include "support/TestSound.h"
#include "zel/debug/DebugPanelBase.h"
#include "zel/sounds/SoundPackManagerItemList.h"
#include "zel/sounds/SoundPackManagerPanel.h"
#include "zel/sounds/SoundPlayerBase2.h"
#include "zel/sounds/SoundTuner.h"

namespace zel {
namespace {

namespace Files = platform::Files;
using testing::ElementsAre;
using testing::IsEmpty;

// The files are told apart by their length in seconds.
constexpr double SHORT = 0.1;
constexpr double LONG = 0.2;

struct SoundTunerTest : testing::Test {
    // The length and the gain of a live channel.
    using Play = std::pair<double, double>;

    SoundTunerTest() {
        Files::write(Files::applicationPath("se/long.MP3"), test::toneMp3(LONG));
        Files::write(Files::applicationPath("se/short.mp3"), test::toneMp3(SHORT));
        Files::write(Files::applicationPath("se/notes.txt"), {});
        player.setIsBgmOn(true);
        player.setIsSoundEffectOn(true);
        manager.init(player, layer, "sounds.qx", "sound.sav", false, nullptr, nullptr, nullptr);
        // The last argument is the volume in percent: 12 is heard as a gain of 0.12, and 35 as
        // 0.35.
        manager.lazyCreateDebugSoundPackage("Music", "music", true, "se/", "short.mp3", 12);
        manager.lazyCreateDebugSoundPackage("Hit", "hit", false, "se/", "short.mp3", 35);
    }

    void build() { panel->setupSoundPackManager(manager); }
    // The rows stand in the order in which the constructor registered the packages, hence the
    // fixed indices.
    SoundComboItem& music() { return manager.tuner->soundComboList[0]; }
    SoundComboItem& hit() { return manager.tuner->soundComboList[1]; }

    void pick(const SoundComboItem& row, std::string_view file) {
        test::click(*row.combo);
        // A row of the open list is found by its file name, or by x-close-x for the one that
        // closes the list.
        test::click(*row.list->layer->getChildByName(file));
    }

    void typeVolume(const SoundComboItem& row, std::string_view typed) {
        // Emptied first, so that the typed text is the whole content.
        row.tbx->setLabel("");
        test::click(*row.tbx);
        stage.input.textInput(typed);
        stage.input.keyDown(platform::KeyCode::ENTER);
    }

    // What plays now; it is all stopped.
    std::vector<Play> takePlays() {
        std::vector<Play> plays;
        // The loop relies on stopSound() to shorten the list, and reads the record before the
        // stop.
        while (player.channelInfos2.length > 0) {
            const SoundChannelInfo& record = *player.channelInfos2[0];
            plays.emplace_back(static_cast<double>(record.sound->frames()) / platform::AUDIO_RATE,
                               record.channel.gain());
            player.stopSound(std::string(record.id));
        }
        return plays;
    }

    test::TestRun run;
    classic::Stage& stage = classic::Stage::i();
    classic::SpritePtr layer = stage.emplaceChild<classic::Sprite>();
    SoundPlayerBase2 player;
    SoundPackManager manager;
    std::shared_ptr<DebugPanelBase> panel = layer->emplaceChild<DebugPanelBase>();
};

TEST_F(SoundTunerTest, PagesHoldSevenLinesAndAreBuiltOnce) {
    // Two packages and six labels make eight lines. At 44 pixels a line the seventh sits at 56 + 6
    // * 44 = 320, and the eighth opens the second page at 56.
    for (int line = 2; line < 8; ++line) manager.lazyCreateDebugSoundLabel("header");
    build();
    build();
    manager.makeLazyWork();

    ASSERT_EQ(manager.listSoundPanels.size(), 2u);
    EXPECT_EQ(manager.listSoundPanels[0]->lastLabel()->y(), 320);
    EXPECT_EQ(manager.listSoundPanels[1]->lastLabel()->y(), 56);
    ASSERT_EQ(panel->btns.size(), 2u);
    EXPECT_EQ(panel->btns[1]->text(), "S1");
}

TEST_F(SoundTunerTest, AnEffectIsHeardAtEveryChoice) {
    build();
    // Both spellings of the extension are listed, and notes.txt is left out.
    EXPECT_EQ(hit().list->items.size(), 2u);
    pick(hit(), "x-close-x");
    EXPECT_THAT(takePlays(), IsEmpty());
    EXPECT_EQ(hit().list->parent(), nullptr);

    // Picking the file that is already chosen must sound again.
    for (int picks = 0; picks < 2; ++picks) {
        pick(hit(), "long.MP3");
        EXPECT_THAT(takePlays(), ElementsAre(Play{LONG, 0.35}));
    }
    // The letter is dropped and the volume ends up as 200 percent, a gain of 2. An empty field
    // counts as 0.
    typeVolume(hit(), "2x005");
    EXPECT_THAT(takePlays(), ElementsAre(Play{LONG, 2}));
    typeVolume(hit(), "");
    EXPECT_THAT(takePlays(), ElementsAre(Play{LONG, 0}));
}

TEST_F(SoundTunerTest, MusicRestartsWithTheNewFileOnlyWhileItIsHeard) {
    build();
    player.play("music");
    pick(music(), "long.MP3");
    // A single entry: the channel that played short.mp3 is gone.
    EXPECT_THAT(takePlays(), ElementsAre(Play{LONG, 0.12}));

    player.setIsBgmOn(false);
    player.play("music");
    pick(music(), "short.mp3");
    EXPECT_THAT(takePlays(), IsEmpty());
}

TEST_F(SoundTunerTest, ALongListScrollsAsFarAsItsCloseRow) {
    for (char name = 'a'; name <= 'l'; ++name) {
        Files::write(Files::applicationPath(platform::concat("se/", name, ".mp3")), {});
    }
    build();
    test::click(*hit().combo);
    // With the fixture's two, fourteen files are listed. The drag asks for 400 pixels, and the 30
    // frames after it let the list come to rest.
    stage.input.pointerDown({100, 450});
    stage.input.pointerMove({100, 50});
    run.step();
    stage.input.pointerUp({100, 50});
    run.step(30);

    const TextBox& closeRow = *hit().list->displayItems.back();
    EXPECT_EQ(closeRow.boundsIn(stage).bottom(), 480);
    test::click(closeRow);
    EXPECT_EQ(hit().list->parent(), nullptr);
}

TEST_F(SoundTunerTest, ALabelTogglesAPreviewThatIgnoresMuting) {
    build();
    player.setIsSoundEffectOn(false);
    test::click(*hit().label);
    // A copy of the handle, which still shows the gain after the second click. The preview plays
    // at 1, not at the row's 0.35.
    const platform::SoundChannel preview = hit().soundChannel;
    EXPECT_EQ(preview.gain(), 1);
    test::click(*hit().label);
    EXPECT_EQ(preview.gain(), 0);
}

TEST_F(SoundTunerTest, LoadingRestoresOneCategoryAndItsVolumeWaitsForTheNextChoice) {
    build();
    manager.saveSounds();
    pick(music(), "long.MP3");
    pick(hit(), "long.MP3");
    typeVolume(hit(), "80");
    takePlays();

    // Here false loads the effects: the hit row shows 35 again and plays short.mp3, while music
    // keeps long.MP3. The player still holds the typed 80 percent, so the hit is heard at 0.8.
    manager.loadSounds(false);
    EXPECT_EQ(music().combo->text(), "long.MP3");
    EXPECT_EQ(hit().tbx->text(), "35");
    player.play("hit");
    EXPECT_THAT(takePlays(), ElementsAre(Play{SHORT, 0.8}));
}

TEST_F(SoundTunerTest, AnExistingPackSurvivesMissingRowsAndMissingFiles) {
    const std::string pack = Files::applicationPath("sounds.qx");
    const platform::Bytes before = {1, 2, 3};
    Files::write(pack, before);
    // No rows are built yet, and packing must leave the file as it is.
    manager.packSounds();

    const test::LogCapture log;
    manager.lazyCreateDebugSoundPackage("Lost", "lost", false, "nowhere/", "lost.mp3", 100);
    build();
    manager.packSounds();
    EXPECT_THAT(log.lines.back(), testing::HasSubstr("nowhere/lost.mp3"));
    EXPECT_EQ(Files::read(pack), before);
}

}  // namespace
}  // namespace zel
