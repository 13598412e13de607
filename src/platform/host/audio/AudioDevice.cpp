#include "platform/host/audio/AudioDevice.h"

#include <SDL.h>

#include "platform/host/audio/Mixer.h"

namespace platform {
namespace {

// 12 ms: a flap is heard within the frame after its tap.
constexpr int BUFFER_FRAMES = 512;

void fillBuffer(void* mixer, Uint8* buffer, int bytes) {
    static_cast<Mixer*>(mixer)->mix(
        {reinterpret_cast<float*>(buffer), static_cast<size_t>(bytes) / sizeof(float)});
}

}  // namespace

AudioDevice::AudioDevice(Mixer& mixer) {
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
    SDL_CloseAudioDevice(id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
