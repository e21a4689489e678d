#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// Sound data: interleaved float samples in −1 … 1. A clip may be made lazily: its length is
// known from the start, its samples are made on first use (or ahead of time by
// PrepareInBackground), so a world that never hears it never pays for it.
class AudioClip {
public:
    // Fills `seconds` of sound from `generator(t, channel)`, t in seconds from the start.
    using Generator = std::function<float(double t, int channel)>;
    // Makes the interleaved samples of a lazy clip.
    using Maker = std::function<std::vector<float>()>;
    static std::shared_ptr<AudioClip> Create(std::string name, float seconds, int frequency, int channels,
                                             const Generator& generator);
    AudioClip(std::string name, std::vector<float> samples, int frequency, int channels);
    // A lazy clip of `frames` frames; what `make` returns is cut or padded to that length.
    AudioClip(std::string name, int frames, int frequency, int channels, Maker make);

    const std::string& name() const { return name_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    int samplesPerChannel() const { return frames_; }
    float length() const { return static_cast<float>(frames_) / static_cast<float>(frequency_); }
    // The samples, made now if they were not yet (from any thread; made once).
    const std::vector<float>& samples() const;
    bool ready() const { return ready_.load(std::memory_order_acquire); }
    // Linear interpolation between samples at `seconds`; 0 outside the clip. A looping clip
    // (`wrap`) blends its last sample into its first, so the loop point does not click.
    float SampleAt(double seconds, int channel, bool wrap = false) const;

    // Makes the samples on a worker thread, after the clips asked for before; nothing when
    // they are made or already asked for. Returns at once.
    static void PrepareInBackground(const std::shared_ptr<const AudioClip>& clip);
    // Waits until every clip asked for so far is made (tests, and a clean exit).
    static void WaitForBackground();

private:
    void Make() const;

    std::string name_;
    mutable std::vector<float> samples_;
    int frames_ = 0;
    int frequency_, channels_;
    Maker make_;
    mutable std::once_flag made_;
    mutable std::atomic<bool> ready_{false};
    mutable std::atomic<bool> queued_{false};
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
