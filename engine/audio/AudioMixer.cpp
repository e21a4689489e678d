/*
 * Turns named mixer parameters into bus gains, worked out afresh on each query up the chain of
 * parents, so a changed parameter counts at the next call.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AudioMixerGroup::Gain() const {
    float own = mixer_ && !volumeParameter.empty() ? mixer_->GainOf(volumeParameter) : 1.0f;
    // Recurses up to the topmost bus, so parents must not form a loop. A gain of 0.5 under a
    // parent at 0.5 gives 0.25.
    return parent ? own * parent->Gain() : own;
}

AudioMixerGroup* AudioMixer::AddGroup(const std::string& name) {
    auto& g = groups_[name];
    // A known name gives back its existing group; the unique_ptr keeps a group's address fixed
    // while the map grows.
    if (!g) g = std::make_unique<AudioMixerGroup>(name, this);
    return g.get();
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) const {
    auto it = groups_.find(name);
    return it != groups_.end() ? it->second.get() : nullptr;
}

void AudioMixer::ExposeParameter(const std::string& name, float defaultValue, bool linear) {
    params_[name] = {defaultValue, defaultValue, linear};
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
    auto it = params_.find(name);
    if (it == params_.end() || !std::isfinite(value)) return false;
    it->second.value = value;
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
    auto it = params_.find(name);
    if (it == params_.end()) return false;
    value = it->second.value;
    return true;
}

bool AudioMixer::ClearFloat(const std::string& name) {
    auto it = params_.find(name);
    if (it == params_.end()) return false;
    it->second.value = it->second.defaultValue;
    return true;
}

// -20 dB gives 0.1; from -80 dB down the result is exactly 0, not a tiny remainder.
float AudioMixer::DbToLinear(float db) { return db <= -80.0f ? 0.0f : std::pow(10.0f, db / 20.0f); }

float AudioMixer::GainOf(const std::string& name) const {
    auto it = params_.find(name);
    if (it == params_.end()) return 1.0f;
    // Only the gain is clamped; GetFloat still returns the value as it was set.
    return it->second.linear ? std::clamp(it->second.value, 0.0f, 4.0f) : DbToLinear(it->second.value);
}

}  // namespace engine
