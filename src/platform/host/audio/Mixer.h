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
class Mixer {
public:
    static constexpr int BLOCK_FRAMES = 1024;

    struct End {
        uint64_t id;
        Audio::EndListener listener;
    };

    std::optional<uint64_t> play(const SoundPtr& sound, double gain, Audio::EndListener onEnd,
                                 Audio::Ending ending);
    double gain(uint64_t id);
    void setGain(uint64_t id, double value);
    void stop(uint64_t id);

    // Moves every play on by that many frames; `mix` also gives their sum, cut off at full scale.
    void skip(int64_t frames);
    void mix(std::span<float> samples);

    // An end that is due and has not been taken yet. Frees the voices that have run out.
    std::optional<End> takeEnd();

private:
    struct Voice {
        SoundPtr sound;  // null while the voice is free
        std::unique_ptr<Mp3Stream> stream;
        uint64_t id = 0;
        double gain = 0;
        // Both count frames and run on across the plays that were spliced onto the voice.
        int64_t position = 0;
        int64_t end = 0;
        Audio::Ending ending = Audio::Ending::exact;
        Audio::EndListener onEnd;
        bool endTaken = false;
    };

    Voice* find(uint64_t id);
    Voice* voiceFor(const SoundPtr& sound);
    void add(Voice& voice, std::span<float> samples);

    std::mutex mutex;
    std::array<Voice, Audio::CHANNELS> voices;
    uint64_t lastId = 0;
};

}  // namespace platform
