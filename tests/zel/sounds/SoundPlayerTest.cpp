/*
 * Plays tones through the sound player and judges them by the samples that come out as well as by
 * the player's channel records. The fixture registers a looping music tone of one second at half
 * volume and an effect of half a second at double volume. Time moves in frames of a sixtieth of a
 * second, so tests count frames to hit the exact end of a sound. Muting, stopping, variants and
 * memory use are checked on the same footing.
 */
#include <gmock/gmock.h>

#include "platform/base/Random.h"
#include "platform/base/Text.h"
#include "platform/host/audio/Audio.h"
#include "platform/host/audio/Mixer.h"
#include "support/AllocationCounter.h"
#include "support/TestRun.h"
#include "support/TestSound.h"
#include "zel/sounds/SoundPlayerBase2.h"

namespace zel {
namespace {

using platform::SoundPtr;
using test::TONE_LEVEL;
using testing::ElementsAre;

struct SoundPlayerTest : testing::Test {
    SoundPlayerTest() {
        player.setIsBgmOn(true);
        player.setIsSoundEffectOn(true);
        player.registerSound("music", true, player.getSoundTransform(50), {longTone});
        player.registerSound("flap", false, player.getSoundTransform(200), {tone});
    }

    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            // The run is stepped before the player's update, so the update sees a frame's worth of
            // sound already played.
            run.step();
            player.update(1.0 / 60);
        }
    }

    // The gain at which a tone is heard during the next tenth of a second.
    double heardGain() {
        // Listening itself takes 6 frames, which the frame counts in the tests have to include.
        // Dividing by the tone's level turns the peak into a volume, so 0.5 stands for half.
        test::AudioCapture capture;
        frames(6);
        return capture.takePeak() / TONE_LEVEL;
    }

    std::vector<std::string> liveIds() const {
        std::vector<std::string> ids;
        for (const auto& record : player.channelInfos2) ids.push_back(record->id);
        return ids;
    }

    test::TestRun run;
    const SoundPtr tone = std::make_shared<platform::Sound>(test::toneMp3(0.5));
    const SoundPtr longTone = std::make_shared<platform::Sound>(test::toneMp3(1));
    SoundPlayerBase2 player;
};

TEST_F(SoundPlayerTest, AnEffectIsHeardOnceAtItsVolume) {
    player.registerSound("empty", false, player.getSoundTransform(100), {});
    for (const char* id : {"unknown", "empty", "flap"}) player.play(id);
    EXPECT_NEAR(heardGain(), 2, 0.2);
    // With the 6 frames of listening this makes 29 of the 30 that half a second lasts. One more
    // frame ends the sound and removes its record.
    frames(23);
    EXPECT_TRUE(player.isPlaying("flap"));
    frames(1);
    EXPECT_THAT(liveIds(), ElementsAre());
    EXPECT_EQ(heardGain(), 0);
}

TEST_F(SoundPlayerTest, AnIdAndAnEffectsSoundStartOnceAFrame) {
    player.registerSound("same sound", false, player.getSoundTransform(100), {tone});
    player.registerSound("same as music", true, player.getSoundTransform(0), {tone});
    player.registerSound("other", false, player.getSoundTransform(0), {longTone});
    // The second flap repeats an id within a frame, and "same sound" is an effect whose tone flap
    // has just started, so both are dropped. Music may share that tone. The others have volume 0,
    // so a gain of 2 means a single flap; two would give 4.
    for (const char* id :
         {"flap", "flap", "same sound", "other", "same as music", "same as music"}) {
        player.play(id);
    }
    EXPECT_THAT(liveIds(), ElementsAre("flap", "other", "same as music"));
    EXPECT_NEAR(heardGain(), 2, 0.2);
    player.play("flap");
    EXPECT_EQ(liveIds().size(), 4u);
}

TEST_F(SoundPlayerTest, MusicLoopsWithoutAGap) {
    player.play("music");
    test::AudioCapture capture;
    frames(200);
    EXPECT_THAT(liveIds(), ElementsAre("music"));
    const std::vector<float>& once = longTone->samples();
    // More than three lengths guarantee that three seams are among the samples compared.
    ASSERT_GT(capture.samples.size(), 3 * once.size());
    for (size_t i = 0; i < capture.samples.size(); ++i) {
        // Exact equality is possible because halving a float loses nothing at these levels. A gap
        // or a fade at a seam would shift or change the samples after it.
        ASSERT_EQ(capture.samples[i], once[i % once.size()] / 2) << i;
    }
}

TEST_F(SoundPlayerTest, ACountedSoundPlaysThatOftenToItsVeryEnd) {
    player.playSound("thrice", SoundCategory::effect, tone, 3, false);
    // Three times half a second is 90 frames: 83 and the 6 of listening leave the sound one frame
    // before its end.
    frames(83);
    EXPECT_NEAR(heardGain(), 1, 0.1);
    EXPECT_TRUE(player.isPlaying("thrice"));
    frames(1);
    EXPECT_FALSE(player.isPlaying("thrice"));
    EXPECT_EQ(heardGain(), 0);
}

TEST_F(SoundPlayerTest, AMutedCategoryRunsOnSilently) {
    player.setIsSoundEffectOn(false);
    player.play("music");
    player.play("flap");
    EXPECT_NEAR(heardGain(), 0.5, 0.05);
    player.setIsBgmOn(false);
    // Once the music has glided to silence.
    frames(1);
    EXPECT_EQ(heardGain(), 0);
    // A muted sound does not count as playing, although its record remains and it runs on.
    EXPECT_FALSE(player.isPlaying("music"));
    player.setIsSoundEffectOn(true);
    // The effect has been running silently for 13 of its 30 frames, so switching it on makes the
    // rest of it audible.
    EXPECT_NEAR(heardGain(), 2, 0.2);

    frames(150);
    EXPECT_EQ(heardGain(), 0);
    player.setIsBgmOn(true);
    EXPECT_NEAR(heardGain(), 0.5, 0.05);
    // The effect ended unheard long ago, while the music kept looping and comes back without a new
    // play.
    EXPECT_THAT(liveIds(), ElementsAre("music"));
}

// Each category, switched off and on again at many points of a steady tone's wave: no step
// beyond the tone's own at its volume, with a little to spare for the glide, and once the glide
// is over the tone is silent or back at its volume.
TEST_F(SoundPlayerTest, SwitchingACategoryGlidesWithoutAStep) {
    constexpr double GLIDE_SHARE_OF_A_STEP = 0.02;
    constexpr size_t CYCLE_SAMPLES = 100 * platform::AUDIO_SIDES;
    const double own = test::largestStep(tone->samples());
    for (const bool music : {true, false}) {
        const char* id = music ? "music" : "flap";
        const double volume = music ? 0.5 : 2;
        for (int moment = 0; moment < 8; ++moment) {
            SCOPED_TRACE(platform::concat(id, ", moment ", moment));
            test::AudioCapture capture;
            player.play(id);
            // The eight moments run from 3 to 52 milliseconds, so that the switch meets the wave
            // at different heights.
            run.step(1, (3 + 7 * moment) / 1000.0);
            for (const bool on : {false, true}) {
                // Taken before the switch, so the measuring window begins where the glide ends.
                // The two frames below must yield at least the glide and the window, or subspan
                // would reach past the samples.
                const size_t glideEnd =
                    capture.samples.size() + platform::Mixer::FADE_FRAMES * platform::AUDIO_SIDES;
                music ? player.setIsBgmOn(on) : player.setIsSoundEffectOn(on);
                frames(2);
                const float peak =
                    test::peakOf(std::span(capture.samples).subspan(glideEnd, CYCLE_SAMPLES));
                EXPECT_NEAR(peak, on ? volume * TONE_LEVEL : 0, 0.01 * volume);
            }
            EXPECT_LE(test::largestStep(capture.samples),
                      volume * (own + GLIDE_SHARE_OF_A_STEP * TONE_LEVEL));
            player.stopSound(id);
            // Gives the stopped sound time to fade out before the next round plays the same id.
            frames(1);
        }
    }
}

TEST_F(SoundPlayerTest, StopEndsOnlyTheLastPlayAndAnOlderOneKeepsItsVolume) {
    player.play("music");
    // An id starts once a frame at most, so the second play needs a new one.
    frames(1);
    player.registerSound("music", true, player.getSoundTransform(130), {longTone});
    player.play("music");
    // Both have been restarted ahead of their ends by now.
    frames(40);
    // A stopped play fades out within a frame.
    player.stopSound("music");
    frames(1);
    // The newer play at 1.3 is the one that ended. The older one still sounds at 0.5, although its
    // id has been registered anew and it has looped since.
    EXPECT_NEAR(heardGain(), 0.5, 0.05);
    player.stopSound("music");
    frames(1);
    EXPECT_EQ(heardGain(), 0);
}

TEST_F(SoundPlayerTest, PicksAmongTheVariants) {
    player.registerSound("either", false, player.getSoundTransform(100), {tone, longTone});
    // With two variants a draw is scaled by 2 and cut to a whole number: 0.49 gives 0.98 and so
    // the first, 0.99 gives 1.98 and so the second.
    for (const double draw : {0.49, 0.99}) {
        platform::Random::i().script = [draw] { return draw; };
        player.play("either");
        frames(1);
    }
    EXPECT_EQ(player.channelInfos2[0]->sound, tone);
    EXPECT_EQ(player.channelInfos2[1]->sound, longTone);
}

TEST_F(SoundPlayerTest, APlayWithoutAFreeChannelIsNotRecorded) {
    while (platform::Audio::i().play(tone, 0)) continue;
    // With the channels used up the play cannot start, and a record for it would describe a sound
    // that does not exist.
    player.play("flap");
    EXPECT_THAT(liveIds(), ElementsAre());
}

TEST_F(SoundPlayerTest, PlayingAndLoopingAllocateNothing) {
    // At 21 characters the id exceeds what some std::string implementations hold without
    // allocating, so a copy of it would show up in the count.
    constexpr std::string_view LONG_ID = "SOUND_HIT_DUCK_SCREAM";
    player.registerSound(LONG_ID, false, player.getSoundTransform(72), {tone});
    player.play("music");
    const test::AllocationCounter allocations;
    // The 120 frames last two seconds, enough for the music to loop, and the effects overlap
    // because each lasts 30 frames and a new one starts every 2.
    for (int round = 0; round < 60; ++round) {
        player.play(LONG_ID);
        frames(2);
    }
    EXPECT_EQ(allocations.count(), 0u);
    // Shows that the plays really happened, as a player that ignored them would allocate nothing
    // either.
    EXPECT_GT(player.channelInfos2.length, 10);
}

}  // namespace
}  // namespace zel
