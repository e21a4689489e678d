/*
 * Keeps the play heads of sounds moving and works out their loudness. One list holds every living
 * source, another only those with something to advance. Play and PlayOneShot put a source on the
 * busy list, and AdvanceBusy moves it on and drops it once idle. What ended stays readable after
 * the Advance that ended it, so a reader that comes once a frame can still pick it up.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
std::vector<AudioSource*>& Registry() {
    static std::vector<AudioSource*> all;
    return all;
}
std::vector<AudioSource*>& Busy() {
    static std::vector<AudioSource*> busy;
    return busy;
}
}  // namespace

AudioSource::AudioSource() {
    Registry().push_back(this);
    // Room for every source: one starting to play never takes from the heap.
    Busy().reserve(Registry().capacity());
}

AudioSource::~AudioSource() {
    std::erase(Registry(), this);
    if (busy_) std::erase(Busy(), this);
}

void AudioSource::MarkBusy() {
    if (busy_) return;
    busy_ = true;
    Busy().push_back(this);
}

void AudioSource::AdvanceBusy(double realSeconds) {
    std::vector<AudioSource*>& busy = Busy();
    for (std::size_t i = 0; i < busy.size();) {
        AudioSource* s = busy[i];
        s->Advance(realSeconds);
        if (s->Idle()) {
            s->busy_ = false;
            // The last entry fills the gap, so i stays put for that entry to get its turn.
            // One-shots that just ended keep a source busy for one more round, in which Advance
            // clears them.
            busy[i] = busy.back();
            busy.pop_back();
        } else {
            ++i;
        }
    }
}

const std::vector<AudioSource*>& AudioSource::All() { return Registry(); }

void AudioSource::OnEnable() {
    AudioSystem::Ensure();
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
    if (!gameObject() || !isActiveAndEnabled()) {
        Debug::LogWarning("AudioSource: cannot play a disabled audio source");
        return;
    }
    AudioSystem::Ensure();
    if (!clip) return;
    time_ = 0;
    playing_ = true;
    paused_ = false;
    // A new id even when already playing, which is what marks a restart.
    ++playId_;
    MarkBusy();
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
    oneShots_.clear();
    // endedPlayId_ is left alone: a stopped play does not count as having run to its end.
    endedShots_.clear();
}

void AudioSource::Pause() {
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::SetTime(float seconds) {
    float len = clip ? clip->length() : 0.0f;
    // The end itself is allowed; the next unpaused Advance then wraps or finishes the play.
    // Without a clip the time becomes 0.
    time_ = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(len));
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    if (!oneShot || !gameObject() || !isActiveAndEnabled()) return;
    AudioSystem::Ensure();
    static unsigned nextId = 0;
    // The counter is shared by all sources, so one-shots of different sources get different ids,
    // starting at 1.
    oneShots_.push_back({std::move(oneShot), volumeScale, 0, ++nextId});
    MarkBusy();
}

void AudioSource::Advance(double realSeconds) {
    endedShots_.clear();
    if (AudioListener::pause && !ignoreListenerPause) return;
    // A negative pitch holds the play heads still instead of running them backwards.
    double step = realSeconds * std::max(pitch, 0.0f);
    if (playing_ && !paused_) {
        double len = clip ? clip->length() : 0.0;
        time_ += step;
        if (time_ >= len) {
            if (loop && len > 0) {
                // Keeps the overshoot: in a 2 s loop, 1.9 s plus a step of 0.3 s lands at 0.2 s. A
                // clip of length 0 ends instead, since fmod by 0 gives NaN.
                time_ = std::fmod(time_, len);
            } else {
                playing_ = false;
                time_ = 0;
                endedPlayId_ = playId_;
            }
        }
    }
    // One-shots move on even while the source's own clip is paused; only the listener's pause
    // holds them.
    for (OneShot& o : oneShots_) o.time += step;
    std::erase_if(oneShots_, [this](const OneShot& o) {
        if (o.time < o.clip->length()) return false;
        endedShots_.push_back(o);
        return true;
    });
}

float AudioSource::EffectiveGain(Vector3 listenerPosition) const {
    if (mute) return 0;
    float g = volume * AudioListener::volume;
    if (outputAudioMixerGroup) g *= outputAudioMixerGroup->Gain();
    if (spatialBlend > 0 && transform()) {
        float d = Vector3::Distance(transform()->position(), listenerPosition);
        float att = d <= minDistance ? 1.0f : minDistance / d;
        if (d >= maxDistance) att = 0;
        // Blends the flat level with the distance falloff. With minDistance 1, a distance of 4
        // gives att 0.25, and spatialBlend 0.5 makes the factor 0.625. Past maxDistance the flat
        // share remains.
        g *= 1.0f - spatialBlend + spatialBlend * att;
    }
    return std::max(g, 0.0f);
}

Vector3 AudioListener::ListenerPosition() {
    if (auto* l = GameObject::FindObjectOfType<AudioListener>()) return l->transform()->position();
    return {};
}

}  // namespace engine
