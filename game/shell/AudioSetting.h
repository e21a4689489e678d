#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace game {

struct Audio;

// The shell's sound channels, from the resource "Audio setting". Each channel is a group of the
// channels' own mixer with the exposed level "V_" + name, routed into a bus of the ride's sound
// board so that the one volume setting governs the shell's sounds too.
class AudioSetting {
public:
    struct AudioType {
        std::string name;
        std::shared_ptr<engine::AudioMixer> audioMixer;
        engine::AudioMixerGroup* audioMixerGroup = nullptr;
        std::vector<Audio*> listCurrentAud;
    };

    std::vector<AudioType> listAudioTypes;

    // Reads "resources/Audio setting"; a missing or malformed asset gives the built-in channels.
    static AudioSetting Load();
    AudioType* Find(const std::string& name);

private:
    std::shared_ptr<engine::AudioMixer> mixer_;
};

}  // namespace game
