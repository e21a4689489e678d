#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Sound data: interleaved float samples in −1 … 1.
class AudioClip {
public:
    // Fills `seconds` of sound from `generator(t, channel)`, t in seconds from the start.
    using Generator = std::function<float(double t, int channel)>;
    static std::shared_ptr<AudioClip> Create(std::string name, float seconds, int frequency, int channels,
                                             const Generator& generator);
    AudioClip(std::string name, std::vector<float> samples, int frequency, int channels);

    const std::string& name() const { return name_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    int samplesPerChannel() const { return static_cast<int>(samples_.size()) / channels_; }
    float length() const { return static_cast<float>(samplesPerChannel()) / static_cast<float>(frequency_); }
    const std::vector<float>& samples() const { return samples_; }
    // Linear interpolation between samples at `seconds`; 0 outside the clip. A looping clip
    // (`wrap`) blends its last sample into its first, so the loop point does not click.
    float SampleAt(double seconds, int channel, bool wrap = false) const;

private:
    std::string name_;
    std::vector<float> samples_;
    int frequency_, channels_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
