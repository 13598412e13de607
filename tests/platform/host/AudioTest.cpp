/*
 * Checks sounds and their channels, largely by the samples that the mixer puts out. Tests with a
 * TestRun step the clock by hand and, where the sound matters, capture the mix, so ends and gains
 * can be checked at chosen moments. The last two run on the real clock with an SDL driver chosen
 * through the environment, so they poll the application themselves and finish with endRun. A click
 * shows as a step between samples larger than the tone's own.
 */
#include <cstdlib>
#include <cstring>
#include <thread>

#include <gmock/gmock.h>

#include "platform/base/Numbers.h"
#include "platform/base/RunScoped.h"
#include "platform/base/Text.h"
#include "platform/host/Application.h"
#include "platform/host/Files.h"
#include "platform/host/audio/Audio.h"
#include "platform/host/audio/Mixer.h"
#include "support/TestRun.h"
#include "support/TestSound.h"

namespace platform {
namespace {

using test::largestStep;
using test::TONE_LEVEL;

SoundPtr tone(double seconds) {
    return std::make_shared<Sound>(test::toneMp3(seconds));
}

// MP3 holds its sound in blocks of fixed size, so an exact length means that the padding is not
// counted.
TEST(Sound, KeepsItsExactLengthAndStreamsOnlyWhenLong) {
    EXPECT_EQ(tone(0.5)->frames(), AUDIO_RATE / 2);
    EXPECT_FALSE(tone(0.5)->streamed());
    const SoundPtr music = tone(5);
    EXPECT_EQ(music->frames(), 5 * AUDIO_RATE);
    EXPECT_TRUE(music->streamed());
}

TEST(Sound, RefusesWhatIsNoMp3AndKeepsWhatACutFileHolds) {
    // No bytes, only zeros, and bytes that begin like the sync bits of an MP3 header without being
    // one.
    for (const Bytes& bytes : {Bytes(), Bytes(5000, 0), Bytes(5000, 0xFF)}) {
        EXPECT_THROW(Sound{bytes}, DecodeError);
    }
    const Bytes whole = test::toneMp3(2);
    EXPECT_LT(Sound(ByteView(whole).first(whole.size() / 2)).frames(), 2 * AUDIO_RATE);
}

TEST(Audio, MixesChannelsAtTheirGainsAndCutsOffAtFullScale) {
    test::TestRun run;
    test::AudioCapture capture;
    const SoundPtr sound = tone(1);
    // Plays a tenth of a second and takes its peak. The five calls use half of the tone, so the
    // silence at the end comes from the stop and the gain, not from the tone running out.
    const auto level = [&] {
        run.step(6);
        return capture.takePeak();
    };
    const SoundChannel first = Audio::i().play(sound, 2).value();
    EXPECT_NEAR(level(), 2 * TONE_LEVEL, 0.03);
    const SoundChannel second = Audio::i().play(sound, 1).value();
    EXPECT_NEAR(level(), 3 * TONE_LEVEL, 0.03);
    first.setGain(10);
    // Exact, because a mix beyond full scale is held at 1.
    EXPECT_EQ(level(), 1);
    first.stop();
    second.setGain(0);
    // A stopped channel fades out within a frame.
    level();
    EXPECT_EQ(level(), 0);
}

TEST(Audio, ChannelsRunOutEndOnTimeAndComeBack) {
    test::TestRun run;
    const SoundPtr sound = tone(0.5);
    std::vector<SoundChannel> started;
    std::vector<SoundChannel> ended;
    const auto note = [&](SoundChannel channel) { ended.push_back(channel); };
    while (const auto channel = Audio::i().play(sound, 1, note)) started.push_back(*channel);
    ASSERT_EQ(started.size(), Audio::CHANNELS);
    // A stopped channel does not call its listener, so it leaves the list that the ended ones are
    // compared with.
    started.back().stop();
    started.pop_back();

    // Half a second is 30 steps: after 29 nothing has ended, and the next one ends the rest, in
    // the order they started.
    run.step(29);
    EXPECT_TRUE(ended.empty());
    run.step();
    EXPECT_EQ(ended, started);

    const SoundChannel next = Audio::i().play(sound, 0.5).value();
    // The handle is of a channel that has ended. It must do nothing to the new channel, even if
    // that took over its place.
    started.front().stop();
    EXPECT_EQ(started.front().gain(), 0);
    EXPECT_EQ(next.gain(), 0.5);
}

// A sound held in memory and one that streams, each stopped at many points of its wave.
TEST(Audio, AStopFadesOutWithNoStepLargerThanTheSoundsOwn) {
    for (const double seconds : {1.0, 5.0}) {
        test::TestRun run;
        const SoundPtr sound = tone(seconds);
        test::AudioCapture capture;
        Audio::i().play(sound, 1);
        // Plays the sound through once, with two steps to spare, to measure the largest step it
        // has by itself, its start and end included.
        run.step(static_cast<int>(seconds * 60) + 2);
        const double own = largestStep(capture.samples);
        capture.samples.clear();

        for (int stop = 0; stop < 24; ++stop) {
            const SoundChannel channel = Audio::i().play(sound, 1).value();
            // The tone has 441 cycles a second, so 7 ms more is 3.087 cycles, and each stop falls
            // about a twelfth of a cycle later in the wave than the one before. The 24 stops cover
            // it about twice.
            run.step(1, (3 + 7 * stop) / 1000.0);
            channel.stop();
            EXPECT_EQ(channel.gain(), 0);
            run.step(2);
        }
        EXPECT_LE(largestStep(capture.samples), own + 1e-6) << seconds << " s";
        capture.samples.clear();
        run.step();
        EXPECT_EQ(capture.takePeak(), 0) << "every stopped channel has ended";
    }
}

// Each change is made at many points of a steady tone's wave, and may be followed 2 ms later,
// during its glide, by another. The tone's own steps at the loudest gain, and a little more for
// the glide, bound every step; once the last glide is over the tone is at its new gain.
TEST(Audio, EveryChangeOfGainGlidesToItsNewGainWithinTheFade) {
    constexpr double GLIDE_SHARE_OF_A_STEP = 0.02;
    // One cycle of the tone, so the peak over this many frames includes a crest wherever the
    // window starts.
    constexpr int64_t CYCLE_FRAMES = 100;
    const struct {
        const char* what;
        double from;
        double to;
        // Where it ends up, by a second change during the glide when that is not `to`.
        double last;
        bool stopped;
    } changes[] = {
        {"to silence", 1, 0, 0, false},
        {"from silence", 0, 1, 1, false},
        {"above the recorded level", 0.5, 2, 2, false},
        {"down from above it", 2, 0.5, 0.5, false},
        {"turned back during its glide", 1, 0, 1, false},
        {"stopped during its glide", 0, 2, 0, true},
    };
    const SoundPtr sound = tone(2);
    const double own = largestStep(sound->samples());
    for (const auto& [what, from, to, last, stopped] : changes) {
        const double loudest = std::max({from, to, last});
        // Twelve moments, each about 0.087 of a cycle further on, cover the wave about once.
        for (int moment = 0; moment < 12; ++moment) {
            SCOPED_TRACE(concat(what, ", moment ", moment));
            test::TestRun run;
            test::AudioCapture capture;
            const SoundChannel channel = Audio::i().play(sound, from).value();
            run.step(1, (3 + 7 * moment) / 1000.0);
            channel.setGain(to);
            EXPECT_EQ(channel.gain(), to) << "the new gain is read at once";
            // The rows with a single change skip this. In the others the second change comes 2 ms
            // later, while the first glide is still under way.
            if (stopped || last != to) {
                run.step(1, 0.002);
                stopped ? channel.stop() : channel.setGain(last);
            }
            // Counted from the last change. Samples of the sides are interleaved, so frames are
            // multiplied by AUDIO_SIDES.
            const size_t glideEnd = capture.samples.size() + Mixer::FADE_FRAMES * AUDIO_SIDES;
            run.step(2);

            EXPECT_LE(largestStep(capture.samples),
                      loudest * (own + GLIDE_SHARE_OF_A_STEP * TONE_LEVEL));
            const float peak = test::peakOf(
                std::span(capture.samples).subspan(glideEnd, CYCLE_FRAMES * AUDIO_SIDES));
            // The tolerance shrinks with the gain: one hundredth at a gain of 1, and practically
            // none for silence.
            EXPECT_NEAR(peak, last * TONE_LEVEL, 0.01 * last + 1e-9);
        }
    }
}

struct Looper : virtual Trackable {
    // Passes itself as the listener for the end, so each end starts the sound again.
    void play() { Audio::i().play(sound, 1, {this, &Looper::play}, Audio::Ending::seamless); }
    SoundPtr sound;
};

TEST(Audio, ASeamlessRestartFollowsOnFromTheVeryNextSample) {
    // Both lengths hold a whole number of cycles, 441 / 3 = 147 and 441 * 5 = 2205, so a perfect
    // restart continues the same sine. The first is short enough to stay in memory; the second
    // streams.
    for (const double seconds : {1.0 / 3, 5.0}) {
        test::TestRun run;
        Looper looper;
        looper.sound = tone(seconds);
        looper.play();
        // Nobody listens at first, so the stream has to find its place.
        run.step(7, 0.1);
        test::AudioCapture capture;
        // These 11.1 seconds take in two joins of the long sound, at 5 and 10 seconds, and many of
        // the short one. Steps of 0.37 s let restarts fall inside a step.
        run.step(30, 0.37);

        ASSERT_GT(capture.samples.size(), 11u * AUDIO_RATE * AUDIO_SIDES);
        for (size_t i = 0; i < capture.samples.size(); ++i) {
            // The integer division gives both sides of a frame the same phase. The 0.7 s added
            // below are the seven steps played before the capture.
            const double phase = 2 * PI * 441 * static_cast<double>(i / AUDIO_SIDES) / AUDIO_RATE;
            ASSERT_NEAR(capture.samples[i], TONE_LEVEL * std::sin(phase + 2 * PI * 441 * 0.7), 0.02)
                << seconds << " s, sample " << i;
        }
    }
}

TEST(Audio, ChannelsEndOnTheRealClockWithOrWithoutASoundCard) {
    for (const auto& [driver, opens] : {std::pair("dummy", true), std::pair("absent", false)}) {
        // Set before the first use of Audio in this round; endRun closes the round so that the
        // next driver can be taken up.
        setenv("SDL_AUDIODRIVER", driver, true);
        const test::LogCapture log;
        bool ended = false;
        Audio::i().play(tone(0.1), 1, [&] { ended = true; });
        // Gives up after about a minute, so a channel that does not end fails the test instead of
        // hanging it.
        for (int wait = 0; wait < 6000 && !ended; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Application::i().onPoll.dispatch();
        }
        EXPECT_TRUE(ended) << driver;
        // The message must be in the log exactly when the driver does not open.
        EXPECT_NE(log.contains("without sound"), opens) << driver;
        endRun();
    }
}

// Recorded by SDL's driver that writes what the sound card would play to a file.
TEST(Audio, TheEndOfTheRunFadesOutWhatPlays) {
    const test::TempFolder folder;
    const std::string recording = folder / "mix.raw";
    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), true);
    const SoundPtr sound = tone(1);
    Audio::i().play(sound, 1);
    // About 150 ms of a tone of one second, so it is still sounding when the run ends.
    for (int wait = 0; wait < 15; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Application::i().onPoll.dispatch();
    }
    endRun();

    // Read only after endRun, as the recording has to hold the fade as well. The file is raw
    // floats, copied into a vector of that type.
    const Bytes bytes = Files::read(recording);
    std::vector<float> mix(bytes.size() / sizeof(float));
    std::memcpy(mix.data(), bytes.data(), mix.size() * sizeof(float));
    ASSERT_GT(mix.size(), AUDIO_RATE / 20 * AUDIO_SIDES);
    EXPECT_GT(*std::ranges::max_element(mix), TONE_LEVEL / 2) << "the tone was heard";
    // A tone cut off in mid-wave would leave a larger step than its own, and the last sample shows
    // that the fade reached silence.
    EXPECT_LE(largestStep(mix), largestStep(sound->samples()) + 1e-6);
    EXPECT_EQ(mix.back(), 0);
}

}  // namespace
}  // namespace platform
