/*
 * Holds sound samples that are either given up front or made once on demand, and reads them back
 * with interpolation. Whichever thread first needs a lazy clip's samples makes them, while others
 * asking at that moment wait for the result. A single background worker can do that work earlier
 * by making the same request from its queue. Playback code can check readiness first and so avoid
 * paying for the making itself.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <thread>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "engine/core/Debug.h"

namespace engine {

namespace {

// One worker for the whole process; it stops and is joined at exit.
class ClipWorker {
public:
    // The lock is released before the join because the worker needs it to wake and see the stop
    // flag. A clip in progress is finished first; those still queued are dropped.
    ~ClipWorker() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }
    void Add(AudioClipPtr clip) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(clip));
            // The thread starts with the first clip queued, under the lock so that two callers
            // cannot both start it.
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        }
        wake_.notify_all();
    }
    void Wait() {
        std::unique_lock lock(mutex_);
        // An empty queue is not enough: the last clip has left it while still being made.
        idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
    }

private:
    void Run() {
#ifdef __linux__
        // Below the frame loop: making sounds must not slow the frames the player sees.
        setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            if (stop_) return;
            AudioClipPtr clip = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
            // Making a clip can be slow, so it runs unlocked and callers can keep adding. The
            // reference is also dropped before relocking, so a clip freed here is destroyed
            // outside the lock.
            lock.unlock();
            clip->samples();
            clip.reset();
            lock.lock();
            busy_ = false;
            if (queue_.empty()) idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<AudioClipPtr> queue_;
    std::thread thread_;
    bool stop_ = false, busy_ = false;
};

ClipWorker& Worker() {
    static ClipWorker worker;
    return worker;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float seconds, int frequency, int channels,
                                             const Generator& generator) {
    frequency = std::max(frequency, 1);
    channels = std::clamp(channels, 1, 2);
    // The fraction is cut off: 0.26 s at 10 Hz gives 2 frames. A negative length gives an empty
    // clip.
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
    // Drops an incomplete last frame: 5 stereo samples become 4, which is 2 frames.
    samples_.resize(samples_.size() - samples_.size() % channels_);
    frames_ = static_cast<int>(samples_.size()) / channels_;
    std::call_once(made_, [] {});
    ready_ = true;
}

AudioClip::AudioClip(std::string name, int frames, int frequency, int channels, Maker make)
    : name_(std::move(name)), frames_(std::max(frames, 0)), frequency_(std::max(frequency, 1)),
      channels_(std::clamp(channels, 1, 2)), make_(std::move(make)) {}

void AudioClip::Make() const {
    std::vector<float> made = make_ ? make_() : std::vector<float>{};
    const std::size_t want = static_cast<std::size_t>(frames_) * static_cast<std::size_t>(channels_);
    if (made.size() != want)
        Debug::LogWarning("AudioClip: '" + name_ + "' made " + std::to_string(made.size()) + " samples of " +
                          std::to_string(want) + "; cut or padded to its length");
    made.resize(want, 0.0f);
    samples_ = std::move(made);
    // Must come after the samples are stored: a thread that reads true through ready() is then
    // sure to see them.
    ready_.store(true, std::memory_order_release);
}

const std::vector<float>& AudioClip::samples() const {
    // Once ready, the flag alone is checked and the once-guard is skipped.
    if (!ready()) std::call_once(made_, [this] { Make(); });
    return samples_;
}

float AudioClip::SampleAt(double seconds, int channel, bool wrap) const {
    int n = samplesPerChannel();
    // Leaves before samples(), so these cases never trigger the making of a lazy clip.
    if (n == 0 || seconds < 0) return 0;
    const std::vector<float>& s = samples();
    // A mono clip answers for the right channel with its only one.
    channel = std::min(channel, channels_ - 1);
    double pos = seconds * frequency_;
    auto i = static_cast<long long>(pos);
    if (i >= n) return 0;
    float f = static_cast<float>(pos - static_cast<double>(i));
    float a = s[static_cast<std::size_t>(i) * channels_ + channel];
    // At position 3.25 of a 4-frame clip, wrapping gives 0.75 of frame 3 plus 0.25 of frame 0;
    // without it the sound falls towards silence.
    float b = i + 1 < n ? s[static_cast<std::size_t>(i + 1) * channels_ + channel]
              : wrap    ? s[static_cast<std::size_t>(channel)]
                        : 0.0f;
    return a + (b - a) * f;
}

void AudioClip::PrepareInBackground(const AudioClipPtr& clip) {
    // The exchange lets just one of several simultaneous callers queue the clip, and the mark is
    // never cleared.
    if (clip && !clip->ready() && !clip->queued_.exchange(true)) Worker().Add(clip);
}

void AudioClip::WaitForBackground() { Worker().Wait(); }

}  // namespace engine
