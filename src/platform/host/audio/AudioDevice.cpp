#include "platform/host/audio/AudioDevice.h"

#include <chrono>
#include <thread>

#include <SDL.h>

#include "platform/host/audio/Mixer.h"

namespace platform {
namespace {

// 12 ms: a flap is heard within the frame after its tap.
constexpr int BUFFER_FRAMES = 512;
// Once this much silence has been handed to the card, the fade before it has been played.
constexpr int64_t SILENCE_BEFORE_CLOSING_FRAMES = 4 * BUFFER_FRAMES;
constexpr auto LONGEST_WAIT_FOR_FADE = std::chrono::milliseconds(500);

void fillBuffer(void* mixer, Uint8* buffer, int bytes) {
    static_cast<Mixer*>(mixer)->mix(
        {reinterpret_cast<float*>(buffer), static_cast<size_t>(bytes) / sizeof(float)});
}

}  // namespace

AudioDevice::AudioDevice(Mixer& inMixer) : mixer(inMixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    SDL_AudioSpec wanted{};
    wanted.freq = AUDIO_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = AUDIO_SIDES;
    wanted.samples = BUFFER_FRAMES;
    wanted.callback = fillBuffer;
    wanted.userdata = &mixer;
    id = SDL_OpenAudioDevice(nullptr, false, &wanted, nullptr, 0);
    if (id == 0) {
        const std::runtime_error error(SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw error;
    }
    SDL_PauseAudioDevice(id, false);
}

AudioDevice::~AudioDevice() {
    mixer.stopAll();
    const auto deadline = std::chrono::steady_clock::now() + LONGEST_WAIT_FOR_FADE;
    while (mixer.silentFrames() < SILENCE_BEFORE_CLOSING_FRAMES &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    SDL_CloseAudioDevice(id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
