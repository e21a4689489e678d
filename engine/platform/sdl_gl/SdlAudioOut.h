#pragma once
#include <SDL.h>

#include <vector>

#include "engine/audio/AudioMixdown.h"

namespace engine {

// Feeds the audio model's mixdown to an SDL device from the main thread, once per frame,
// keeping about 80 ms queued. Without a device it stays silent (and says so once).
class SdlAudioOut {
public:
    SdlAudioOut();
    ~SdlAudioOut();
    SdlAudioOut(const SdlAudioOut&) = delete;
    SdlAudioOut& operator=(const SdlAudioOut&) = delete;

    bool ok() const { return device_ != 0; }
    void Pump();

private:
    SDL_AudioDeviceID device_ = 0;
    AudioMixdown mixdown_;
    std::vector<float> block_;
};

}  // namespace engine
