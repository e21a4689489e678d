#pragma once
#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioMixdown.h"

namespace engine {

// Plays the audio model on an SDL device. The main thread hands the sources' state to the
// mixdown once a frame (Pump); the device's own thread renders it whenever it needs sound, so a
// long frame (a scene being built, a first draw) never leaves the device without: the sounds play
// on as they were. Without a device it stays silent (and says so once).
class SdlAudioOut {
public:
    SdlAudioOut();
    ~SdlAudioOut();
    SdlAudioOut(const SdlAudioOut&) = delete;
    SdlAudioOut& operator=(const SdlAudioOut&) = delete;

    bool ok() const { return device_ != 0; }
    void Pump();

private:
    static void Feed(void* self, Uint8* stream, int bytes);

    SDL_AudioDeviceID device_ = 0;
    std::unique_ptr<AudioMixdown> mixdown_;
    std::vector<float> block_;  // the device thread's
};

}  // namespace engine
