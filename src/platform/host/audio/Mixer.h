#pragma once

#include <array>
#include <mutex>
#include <optional>
#include <span>

#include "platform/host/audio/Audio.h"
#include "platform/host/audio/Mp3Stream.h"

namespace platform {

// Adds up the playing sounds. `mix` may run on the sound card's thread, and frees nothing there;
// everything else belongs to the game's thread. A play is named by an id that is never used again.
// A level that jumps is heard as a click, so every change of a play's gain, a stop among them,
// glides to the new gain over a few milliseconds. A play starts at its gain, as its sound does.
class Mixer {
public:
    static constexpr int BLOCK_FRAMES = 1024;
    // 5 ms, the length of every glide.
    static constexpr int64_t FADE_FRAMES = AUDIO_RATE / 200;

    struct End {
        uint64_t id;
        Audio::EndListener listener;
    };

    std::optional<uint64_t> play(const SoundPtr& sound, double gain, Audio::EndListener onEnd,
                                 Audio::Ending ending);
    // The gain that was set last, which the play may still be gliding to.
    double gain(uint64_t id);
    void setGain(uint64_t id, double value);
    // The play's id is let go at once; it goes on being heard while it fades.
    void stop(uint64_t id);
    // Every play, as at the end of the process.
    void stopAll();

    // Moves every play on by that many frames; `mix` also gives their sum, cut off at full scale.
    void skip(int64_t frames);
    void mix(std::span<float> samples);

    // An end that is due and has not been taken yet. Frees the voices that have run out.
    std::optional<End> takeEnd();
    // How many frames `mix` has given since the last one that held a sound.
    int64_t silentFrames();

private:
    struct Voice {
        SoundPtr sound;  // null while the voice is free
        std::unique_ptr<Mp3Stream> stream;
        uint64_t id = 0;
        // Where the glide goes, where it set out from, and its frames still to go.
        double gain = 0;
        double glideFrom = 0;
        int64_t glideLeft = 0;
        // Both count frames and run on across the plays that were spliced onto the voice.
        int64_t position = 0;
        int64_t end = 0;
        Audio::Ending ending = Audio::Ending::exact;
        Audio::EndListener onEnd;
        bool endTaken = false;
        // A stopped voice glides to silence and is freed at the end of the glide.
        bool stopped = false;
    };

    Voice* find(uint64_t id);
    Voice* voiceFor(const SoundPtr& sound);
    static void glideTo(Voice& voice, double value);
    // The gain of the voice's next frame.
    static double level(const Voice& voice);
    static void fadeOut(Voice& voice);
    // True when the voice was heard.
    static bool add(Voice& voice, std::span<float> samples);

    std::mutex mutex;
    std::array<Voice, Audio::CHANNELS> voices;
    uint64_t lastId = 0;
    int64_t silentFrames_ = 0;
};

}  // namespace platform
