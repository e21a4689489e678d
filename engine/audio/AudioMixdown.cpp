#include "engine/audio/AudioMixdown.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"

namespace engine {

namespace {
// A sound begun this recently starts from its top, so its attack is heard; one further along
// (a clip made late, a jump) joins at its play head.
constexpr double kFreshStart = 0.25;
double StartAt(double playHead) { return playHead <= kFreshStart ? 0.0 : playHead; }
}  // namespace

int AudioMixdown::Ramp(int frames) const {
    // 5 ms (at least 32 frames): long enough not to click, short enough to keep a click's attack.
    return std::clamp(std::max(rate_ / 200, 32), 1, std::max(frames, 1));
}

AudioMixdown::Voice AudioMixdown::Start(double cursor, unsigned playId, float fadeInSeconds) const {
    Voice v;
    v.cursor = StartAt(cursor);
    v.playId = playId;
    // The gain itself ramps up from 0 over its first milliseconds; a longer fade rides on top of it.
    const float fadeFrames = fadeInSeconds * static_cast<float>(rate_);
    if (fadeFrames <= static_cast<float>(Ramp(rate_))) {
        v.envelope = 1;
    } else {
        v.envelopeStep = 1.0f / fadeFrames;
    }
    return v;
}

void AudioMixdown::Release(Voice v) {
    if (v.done || !v.clip || v.envelope <= 0) return;
    const float fadeFrames = std::max(v.fadeOutSeconds * static_cast<float>(rate_), 1.0f);
    v.envelopeStep = -1.0f / fadeFrames;
    v.target = v.gain;  // fades at the level it had
    tails_.push_back(std::move(v));
}

void AudioMixdown::MixVoice(std::vector<float>& out, Voice& v, float gain, int frames) const {
    const AudioClip& clip = *v.clip;
    double len = clip.length(), step = std::max(v.pitch, 0.0f) / rate_;
    const int ramp = Ramp(frames);
    float g0 = v.gain, dg = (gain - g0) / static_cast<float>(ramp);
    for (int i = 0; i < frames; ++i) {
        if (v.cursor >= len) {
            if (!v.loop || len <= 0) {
                v.done = true;
                break;
            }
            v.cursor = std::fmod(v.cursor, len);
        }
        v.envelope = std::clamp(v.envelope + v.envelopeStep, 0.0f, 1.0f);
        float g = (i < ramp ? g0 + dg * static_cast<float>(i) : gain) * v.envelope;
        out[i * 2] += clip.SampleAt(v.cursor, 0, v.loop) * g;
        out[i * 2 + 1] += clip.SampleAt(v.cursor, 1, v.loop) * g;
        v.cursor += step;
        if (v.envelope <= 0 && v.envelopeStep < 0) {
            v.done = true;
            break;
        }
    }
    v.gain = gain;
}

void AudioMixdown::PlayUnheard(Voice v, float gain) {
    v.cursor = 0;
    v.target = gain;
    tails_.push_back(std::move(v));
}

void AudioMixdown::Mix(std::vector<float>& out, int frames) {
    Sync();
    Render(out, frames);
}

void AudioMixdown::Sync() {
    std::lock_guard<std::mutex> lock(mutex_);
    Vector3 ears = AudioListener::ListenerPosition();
    for (auto& [id, v] : voices_) v.seen = false;
    for (auto& [id, v] : shots_) v.seen = false;
    endedShots_.clear();
    for (AudioSource* s : AudioSource::All()) {
        bool held = AudioListener::pause && !s->ignoreListenerPause;
        float gain = s->EffectiveGain(ears);
        // A clip still being made stays silent until it is ready; its voice then starts at the
        // source's play head.
        if (s->clip && !s->clip->ready()) AudioClip::PrepareInBackground(s->clip);
        auto it = voices_.find(s->GetInstanceID());
        if (s->isPlaying() && s->clip && s->clip->ready() && !held) {
            if (it != voices_.end() && it->second.playId != s->playId()) {
                Release(std::move(it->second));  // a restart: the old sound fades under the new
                voices_.erase(it);
                it = voices_.end();
            }
            if (it == voices_.end())
                it = voices_.emplace(s->GetInstanceID(), Start(s->time(), s->playId(), s->fadeInSeconds)).first;
            heard_[s->GetInstanceID()] = s->playId();
            Voice& v = it->second;
            v.seen = true;
            v.clip = s->clip;
            v.loop = s->loop;
            v.pitch = s->pitch;
            v.fadeOutSeconds = s->fadeOutSeconds;
            v.target = gain;
        } else if (!s->isPlaying() && !s->loop && s->clip && s->clip->ready() && !held && s->playId() != 0 &&
                   s->endedPlayId() == s->playId() && heard_[s->GetInstanceID()] != s->playId()) {
            heard_[s->GetInstanceID()] = s->playId();
            Voice v = Start(0, s->playId(), s->fadeInSeconds);
            v.clip = s->clip;
            v.pitch = s->pitch;
            v.fadeOutSeconds = s->fadeOutSeconds;
            PlayUnheard(std::move(v), gain);
        }
        for (const AudioSource::OneShot& o : s->endedShots()) {
            endedShots_.insert(o.id);
            // A shot already heard fades out below.
            if (held || !o.clip->ready() || shots_.count(o.id) || !heardShots_.insert(o.id).second) continue;
            Voice v = Start(0, 0, 0);
            v.clip = o.clip;
            v.pitch = s->pitch;
            v.fadeOutSeconds = s->fadeOutSeconds;
            PlayUnheard(std::move(v), gain * o.volumeScale);
        }
        for (const AudioSource::OneShot& o : s->oneShots()) {
            if (!o.clip->ready()) {
                AudioClip::PrepareInBackground(o.clip);
                continue;
            }
            auto [shot, fresh] = shots_.try_emplace(o.id);
            Voice& v = shot->second;
            if (fresh) v = Start(o.time, 0, 0);
            v.seen = !held;
            v.clip = o.clip;
            v.pitch = s->pitch;
            v.fadeOutSeconds = s->fadeOutSeconds;
            v.target = gain * o.volumeScale;
        }
    }
    // Voices whose source stopped, paused or went away fade out from where they are.
    auto releaseUnseen = [this](auto& voices) {
        for (auto it = voices.begin(); it != voices.end();) {
            if (it->second.seen) {
                ++it;
                continue;
            }
            Release(std::move(it->second));
            it = voices.erase(it);
        }
    };
    std::erase_if(heardShots_, [&](unsigned id) { return !endedShots_.count(id); });
    releaseUnseen(voices_);
    releaseUnseen(shots_);
}

void AudioMixdown::Render(std::vector<float>& out, int frames) {
    std::lock_guard<std::mutex> lock(mutex_);
    frames = std::max(frames, 0);
    out.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
    for (auto& [id, v] : voices_)
        if (!v.done) MixVoice(out, v, v.target, frames);
    for (auto& [id, v] : shots_)
        if (!v.done) MixVoice(out, v, v.target, frames);
    for (Voice& v : tails_) MixVoice(out, v, v.target, frames);
    std::erase_if(tails_, [](const Voice& v) { return v.done; });
    // Linear up to 0.6, then rounds off towards 1.
    for (float& x : out) {
        float a = std::fabs(x);
        if (a > 0.6f) x = std::copysign(0.6f + 0.4f * std::tanh((a - 0.6f) / 0.4f), x);
    }
}

}  // namespace engine
