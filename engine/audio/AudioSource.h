#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A sound emitter. Its play state advances with real time × pitch through the AudioSystem, so a
// source reports playing and finishes after its clip's length even without a sound device.
class AudioSource : public Component {
public:
    struct OneShot {
        AudioClipPtr clip;
        float volumeScale = 1;
        double time = 0;
        unsigned id = 0;
    };

    AudioSource();
    ~AudioSource() override;

    AudioClipPtr clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    bool ignoreListenerPause = false;
    float spatialBlend = 0;  // 0 = heard everywhere alike, 1 = fades with distance to the listener
    float minDistance = 1, maxDistance = 500;
    AudioMixerGroup* outputAudioMixerGroup = nullptr;
    // How the sound device brings the source in and out: a start fades in over fadeInSeconds (at
    // least one mixing block), a stop, pause or the source's end fades out over fadeOutSeconds.
    float fadeInSeconds = 0;
    float fadeOutSeconds = 0.02f;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    float time() const { return static_cast<float>(time_); }
    void SetTime(float seconds);
    // Changes on every Play so a mixer can tell a restart from a continuing sound.
    unsigned playId() const { return playId_; }
    const std::vector<OneShot>& oneShots() const { return oneShots_; }
    // The play that last ran to the end of its clip (0: none), and the one-shots that ended in the
    // last Advance: a frame longer than a short sound must not keep the sound from being heard.
    unsigned endedPlayId() const { return endedPlayId_; }
    const std::vector<OneShot>& endedShots() const { return endedShots_; }

    // Loudness the listener hears (volume, mute, mixer group, listener volume and distance).
    float EffectiveGain(Vector3 listenerPosition) const;
    // Moves the play heads on; called by the AudioSystem with real seconds.
    void Advance(double realSeconds);

    static const std::vector<AudioSource*>& All();
    // Advances the sources that have something to move on (a play, one-shots, or one-shots that
    // ended in the last Advance); the others would not change.
    static void AdvanceBusy(double realSeconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    void MarkBusy();
    bool Idle() const { return !playing_ && oneShots_.empty() && endedShots_.empty(); }

    double time_ = 0;
    bool playing_ = false, paused_ = false;
    unsigned playId_ = 0;
    unsigned endedPlayId_ = 0;
    std::vector<OneShot> oneShots_;
    std::vector<OneShot> endedShots_;
    bool busy_ = false;
};

// The ears of the scene, usually on the main camera. Pause and volume act on every source.
class AudioListener : public Component {
public:
    static inline bool pause = false;
    static inline float volume = 1;
    // Position of the first active listener, or the origin.
    static Vector3 ListenerPosition();
};

}  // namespace engine
