#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float seconds, int frequency, int channels,
                                             const Generator& generator) {
    frequency = std::max(frequency, 1);
    channels = std::clamp(channels, 1, 2);
    auto frames = static_cast<std::size_t>(std::max(seconds, 0.0f) * static_cast<float>(frequency));
    std::vector<float> samples(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples[i * channels + c] =
                generator ? std::clamp(generator(static_cast<double>(i) / frequency, c), -1.0f, 1.0f) : 0.0f;
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), frequency, channels);
}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency, int channels)
    : name_(std::move(name)), samples_(std::move(samples)), frequency_(std::max(frequency, 1)),
      channels_(std::clamp(channels, 1, 2)) {
    samples_.resize(samples_.size() - samples_.size() % channels_);
}

float AudioClip::SampleAt(double seconds, int channel, bool wrap) const {
    int n = samplesPerChannel();
    if (n == 0 || seconds < 0) return 0;
    channel = std::min(channel, channels_ - 1);
    double pos = seconds * frequency_;
    auto i = static_cast<long long>(pos);
    if (i >= n) return 0;
    float f = static_cast<float>(pos - static_cast<double>(i));
    float a = samples_[static_cast<std::size_t>(i) * channels_ + channel];
    float b = i + 1 < n ? samples_[static_cast<std::size_t>(i + 1) * channels_ + channel]
              : wrap    ? samples_[static_cast<std::size_t>(channel)]
                        : 0.0f;
    return a + (b - a) * f;
}

}  // namespace engine
