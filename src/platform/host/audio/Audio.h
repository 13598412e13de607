#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/base/Event.h"
#include "platform/host/audio/Sound.h"
#include "platform/host/audio/SoundChannel.h"

namespace platform {

class AudioDevice;
class Mixer;

// Plays sounds. The sound card is opened by the first play; without one, or on a virtual clock,
// nothing is heard but channels still end on time.
class Audio : public virtual Trackable {
public:
    static constexpr size_t CHANNELS = 32;

    using EndListener = Delegate<void(SoundChannel)>;

    enum class Ending {
        // The end is signalled once the last sample has been played.
        exact,
        // The end is signalled a moment early. If the listener plays the same sound again, that
        // play follows on from the very next sample.
        seamless,
    };

    static Audio& i();

    Audio();
    ~Audio() override;

    // Plays the sound once from its start, or gives nothing when no channel is free. `onEnd` is
    // called once, between frames. Allocates nothing for a sound that is not streamed.
    std::optional<SoundChannel> play(const SoundPtr& sound, double gain, EndListener onEnd = {},
                                     Ending ending = Ending::exact);

    // Without a sound card: the samples that it would have been given since the last poll.
    Event<std::span<const float>> onMixed;

private:
    friend class SoundChannel;

    void openDevice();
    void poll();
    void catchUpSilently();
    void signalEnds();

    std::unique_ptr<Mixer> mixer;
    std::unique_ptr<AudioDevice> device;
    bool triedDevice = false;
    int64_t mixedUntil;  // in frames on the Clock, while there is no sound card
};

}  // namespace platform
