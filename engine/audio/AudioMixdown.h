#pragma once
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Renders the audio model into interleaved stereo float frames for a sound device. Each
// playing source gets a voice with its own play head, started from the source's time when it
// (re)starts; gain changes ramp over a few milliseconds so they never click; loud stacks are
// rounded off instead of clipping. Nothing starts or stops at full level: a voice fades in over
// its first milliseconds or its source's longer fadeInSeconds, and one whose source stops,
// pauses, restarts or goes away plays on while it fades out over the source's fadeOutSeconds.
// The voices take the sources' state once a frame, after the sources moved on (Sync): a sound
// begun since then starts from its top, and one that began and ended within a frame is still
// heard, once. The device renders them whenever it needs sound (Render, from its own thread), so
// a long frame never leaves it without: the voices play on as they were last set. Clips not yet
// made are handed to the clip worker and stay silent until they are ready, so mixing never
// waits for synthesis.
class AudioMixdown {
public:
    explicit AudioMixdown(int sampleRate = 48000) : rate_(sampleRate > 0 ? sampleRate : 48000) {}
    int sampleRate() const { return rate_; }
    // Sync, then Render: the next `frames` frames of every AudioSource into out (frames × 2).
    void Mix(std::vector<float>& out, int frames);
    // Takes every AudioSource's state into the voices. Main thread (it reads the sources).
    void Sync();
    // Renders the next `frames` frames of the voices as last synced into out (resized to
    // frames × 2). Safe beside Sync on another thread.
    void Render(std::vector<float>& out, int frames);

private:
    struct Voice {
        double cursor = 0;
        unsigned playId = 0;
        float gain = 0;      // the gain reached, ramped towards target at each change
        float target = 0;    // the source's gain at the last sync
        float envelope = 0;  // 0 … 1: the fade in and out
        float envelopeStep = 1;  // per frame; negative while fading out
        AudioClipPtr clip;
        bool loop = false;
        float pitch = 1;
        float fadeOutSeconds = 0;
        bool seen = false;  // its source still lists it this block
        bool done = false;  // reached the end of a clip that does not loop, or faded out
    };
    Voice Start(double cursor, unsigned playId, float fadeInSeconds) const;
    // Frames over which a gain change glides.
    int Ramp(int frames) const;
    // A sound that began and ended since the last sync: played from its top as a tail.
    void PlayUnheard(Voice v, float gain);
    // Its source let go of it: it fades out from where it is.
    void Release(Voice v);
    void MixVoice(std::vector<float>& out, Voice& v, float gain, int frames) const;

    int rate_;
    std::mutex mutex_;  // the voices, between Sync and Render
    std::unordered_map<int, Voice> voices_;
    std::unordered_map<int, unsigned> heard_;  // per source: the last play it was heard in
    std::unordered_set<unsigned> heardShots_;  // ended one-shots played from their top
    std::unordered_map<unsigned, Voice> shots_;
    std::vector<Voice> tails_;
    std::unordered_set<unsigned> endedShots_;  // kept between syncs for its memory
};

}  // namespace engine
