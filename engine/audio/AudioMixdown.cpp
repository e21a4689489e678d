#include "engine/audio/AudioMixdown.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"

namespace engine {

AudioMixdown::Voice AudioMixdown::Start(double cursor, unsigned playId, float fadeInSeconds, int frames) const {
    Voice v;
    v.cursor = cursor;
    v.playId = playId;
    // The gain itself ramps up from 0 over the first block; a longer fade rides on top of it.
    const float fadeFrames = fadeInSeconds * static_cast<float>(rate_);
    if (fadeFrames <= static_cast<float>(frames)) {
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
    tails_.push_back(std::move(v));
}

void AudioMixdown::MixVoice(std::vector<float>& out, Voice& v, float gain, int frames) const {
    const AudioClip& clip = *v.clip;
    double len = clip.length(), step = std::max(v.pitch, 0.0f) / rate_;
    float g0 = v.gain, dg = (gain - g0) / static_cast<float>(std::max(frames, 1));
    for (int i = 0; i < frames; ++i) {
        if (v.cursor >= len) {
            if (!v.loop || len <= 0) {
                v.done = true;
                break;
            }
            v.cursor = std::fmod(v.cursor, len);
        }
        v.envelope = std::clamp(v.envelope + v.envelopeStep, 0.0f, 1.0f);
        float g = (g0 + dg * static_cast<float>(i)) * v.envelope;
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

void AudioMixdown::Mix(std::vector<float>& out, int frames) {
    frames = std::max(frames, 0);
    out.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
    Vector3 ears = AudioListener::ListenerPosition();
    for (auto& [id, v] : voices_) v.seen = false;
    for (auto& [id, v] : shots_) v.seen = false;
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
                it = voices_.emplace(s->GetInstanceID(), Start(s->time(), s->playId(), s->fadeInSeconds, frames)).first;
            Voice& v = it->second;
            v.seen = true;
            v.clip = s->clip;
            v.loop = s->loop;
            v.pitch = s->pitch;
            v.fadeOutSeconds = s->fadeOutSeconds;
            if (!v.done) MixVoice(out, v, gain, frames);
        }
        for (const AudioSource::OneShot& o : s->oneShots()) {
            if (!o.clip->ready()) {
                AudioClip::PrepareInBackground(o.clip);
                continue;
            }
            auto [shot, fresh] = shots_.try_emplace(o.id);
            Voice& v = shot->second;
            if (fresh) v = Start(o.time, 0, 0, frames);
            v.seen = !held;
            v.clip = o.clip;
            v.pitch = s->pitch;
            v.fadeOutSeconds = s->fadeOutSeconds;
            if (!held && !v.done) MixVoice(out, v, gain * o.volumeScale, frames);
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
    releaseUnseen(voices_);
    releaseUnseen(shots_);
    for (Voice& v : tails_) MixVoice(out, v, v.gain, frames);
    std::erase_if(tails_, [](const Voice& v) { return v.done; });
    // Linear up to 0.6, then rounds off towards 1.
    for (float& x : out) {
        float a = std::fabs(x);
        if (a > 0.6f) x = std::copysign(0.6f + 0.4f * std::tanh((a - 0.6f) / 0.4f), x);
    }
}

}  // namespace engine
