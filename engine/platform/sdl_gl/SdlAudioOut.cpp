#include "engine/platform/sdl_gl/SdlAudioOut.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace engine {

SdlAudioOut::SdlAudioOut() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("audio: no sound device (") + SDL_GetError() + "), playing silently");
        return;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        Debug::LogWarning(std::string("audio: cannot open a device (") + SDL_GetError() + "), playing silently");
        return;
    }
    mixdown_ = AudioMixdown(have.freq);
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioOut::~SdlAudioOut() {
    if (device_) SDL_CloseAudioDevice(device_);
}

void SdlAudioOut::Pump() {
    if (!device_) return;
    const int rate = mixdown_.sampleRate();
    const int frameBytes = 2 * static_cast<int>(sizeof(float));
    int queued = static_cast<int>(SDL_GetQueuedAudioSize(device_)) / frameBytes;
    int frames = std::min(rate * 8 / 100 - queued, rate / 10);
    if (frames <= 0) return;
    mixdown_.Mix(block_, frames);
    SDL_QueueAudio(device_, block_.data(), static_cast<Uint32>(block_.size() * sizeof(float)));
}

}  // namespace engine
