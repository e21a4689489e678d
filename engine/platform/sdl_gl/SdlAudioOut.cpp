#include "engine/platform/sdl_gl/SdlAudioOut.h"

#include <cstring>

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
    want.samples = 1024;  // about 21 ms a block
    want.callback = &SdlAudioOut::Feed;
    want.userdata = this;
    // SDL converts to the device's own format, so the mix is always at this rate and layout.
    mixdown_ = std::make_unique<AudioMixdown>(want.freq);
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        Debug::LogWarning(std::string("audio: cannot open a device (") + SDL_GetError() + "), playing silently");
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioOut::~SdlAudioOut() {
    // Closing waits for the device thread, so it never renders into a mixdown that is gone.
    if (device_) SDL_CloseAudioDevice(device_);
}

void SdlAudioOut::Pump() {
    if (device_) mixdown_->Sync();
}

void SdlAudioOut::Feed(void* self, Uint8* stream, int bytes) {
    auto* out = static_cast<SdlAudioOut*>(self);
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    out->mixdown_->Render(out->block_, frames);
    std::memcpy(stream, out->block_.data(), static_cast<std::size_t>(frames) * 2 * sizeof(float));
    if (const int rest = bytes - frames * static_cast<int>(2 * sizeof(float)); rest > 0)
        std::memset(stream + (bytes - rest), 0, static_cast<std::size_t>(rest));
}

}  // namespace engine
