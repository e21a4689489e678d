#pragma once
#include <map>
#include <memory>
#include <string>

namespace engine {

class AudioMixer;

// A bus of the mixer; its loudness follows the mixer parameter named in `volumeParameter`.
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, AudioMixer* mixer) : name_(std::move(name)), mixer_(mixer) {}
    const std::string& name() const { return name_; }
    AudioMixer* audioMixer() const { return mixer_; }
    std::string volumeParameter;
    // A group routed into another bus (possibly of another mixer) is heard through that bus too.
    AudioMixerGroup* parent = nullptr;
    // Linear gain of the group now: its own parameter (1 without one) times its parent's gain.
    float Gain() const;

private:
    std::string name_;
    AudioMixer* mixer_;
};

// Mixer with groups and exposed parameters. Parameters are in dB unless exposed as linear
// (the game's volume sliders write 0 … 1 straight into the mixer).
class AudioMixer {
public:
    explicit AudioMixer(std::string name = "Mixer") : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    AudioMixerGroup* AddGroup(const std::string& name);
    AudioMixerGroup* FindGroup(const std::string& name) const;

    void ExposeParameter(const std::string& name, float defaultValue, bool linear = false);
    // False (and no change) for a name that is not exposed.
    bool SetFloat(const std::string& name, float value);
    bool GetFloat(const std::string& name, float& value) const;
    // Back to the default value.
    bool ClearFloat(const std::string& name);
    // Linear gain the parameter stands for (1 for an unknown name).
    float GainOf(const std::string& name) const;

    static float DbToLinear(float db);

private:
    struct Exposed {
        float value, defaultValue;
        bool linear;
    };
    std::string name_;
    std::map<std::string, Exposed> params_;
    std::map<std::string, std::unique_ptr<AudioMixerGroup>> groups_;
};

}  // namespace engine
