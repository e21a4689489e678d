#include "engine/audio/AudioMixdown.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"

namespace engine {

void AudioMixdown::MixVoice(std::vector<float>& out, Voice& v, const AudioClip& clip, bool loop, float pitch,
                            float gain, int frames) const {
    double len = clip.length(), step = std::max(pitch, 0.0f) / rate_;
    float g0 = v.gain, dg = (gain - g0) / static_cast<float>(std::max(frames, 1));
    for (int i = 0; i < frames; ++i) {
        if (v.cursor >= len) {
            if (!loop || len <= 0) {
                v.done = true;
                break;
            }
            v.cursor = std::fmod(v.cursor, len);
        }
        float g = g0 + dg * static_cast<float>(i);
        out[i * 2] += clip.SampleAt(v.cursor, 0, loop) * g;
        out[i * 2 + 1] += clip.SampleAt(v.cursor, 1, loop) * g;
        v.cursor += step;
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
        float gain = held ? 0.0f : s->EffectiveGain(ears);
        // A clip still being made stays silent until it is ready; its voice then starts at the
        // source's play head.
        if (s->clip && !s->clip->ready()) AudioClip::PrepareInBackground(s->clip);
        if (s->isPlaying() && s->clip && s->clip->ready()) {
            auto [it, fresh] = voices_.try_emplace(s->GetInstanceID());
            Voice& v = it->second;
            if (fresh || v.playId != s->playId()) v = Voice{s->time(), s->playId()};
            v.seen = true;
            if (!held && !v.done) MixVoice(out, v, *s->clip, s->loop, s->pitch, gain, frames);
        }
        for (const AudioSource::OneShot& o : s->oneShots()) {
            if (!o.clip->ready()) {
                AudioClip::PrepareInBackground(o.clip);
                continue;
            }
            auto [it, fresh] = shots_.try_emplace(o.id);
            Voice& v = it->second;
            if (fresh) v = Voice{o.time};
            v.seen = true;
            if (!held && !v.done) MixVoice(out, v, *o.clip, false, s->pitch, gain * o.volumeScale, frames);
        }
    }
    std::erase_if(voices_, [](const auto& kv) { return !kv.second.seen; });
    std::erase_if(shots_, [](const auto& kv) { return !kv.second.seen; });
    // Linear up to 0.6, then rounds off towards 1.
    for (float& x : out) {
        float a = std::fabs(x);
        if (a > 0.6f) x = std::copysign(0.6f + 0.4f * std::tanh((a - 0.6f) / 0.4f), x);
    }
}

}  // namespace engine
