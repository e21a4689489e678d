/*
 * Turns volume, pitch, rpm and load into the sound of looping sources. Start copies an event from
 * the shared bank into a voice, gives it a source and plays it. The setters only store values;
 * Update then glides each voice towards the targets worked out from them, and Apply writes the
 * result to the source.
 */
#include "engine/audio/EngineSoundKit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
std::map<std::string, EngineSoundEvent>& Bank() {
    static std::map<std::string, EngineSoundEvent> bank;
    return bank;
}

// An empty or reversed range counts as fully reached, which also avoids dividing by 0.
float Fraction(float v, float lo, float hi) { return hi > lo ? std::clamp((v - lo) / (hi - lo), 0.0f, 1.0f) : 1.0f; }
}  // namespace

void EngineSoundKit::Define(const std::string& event, EngineSoundEvent sound) { Bank()[event] = std::move(sound); }

void EngineSoundKit::ClearBank() { Bank().clear(); }

void EngineSoundKit::Start(const std::string& event) {
    auto def = Bank().find(event);
    if (def == Bank().end() || !def->second.clip) {
        Debug::LogWarning("EngineSoundKit: no sound for event '" + event + "'");
        return;
    }
    Voice& v = voices_[event];
    // A copy, so redefining the event or clearing the bank reaches a voice only at its next Start.
    // The values sent earlier (volume, pitch, rpm, load) survive a restart.
    v.sound = def->second;
    if (!v.source.get()) {
        GameObject* holder = GameObject::Create("EngineVoice " + event, transform());
        v.source = holder->AddComponentWith<AudioSource>([&](AudioSource& s) {
            // Enabling the holder again does not restart the loop by itself; that takes another
            // Start.
            s.playOnAwake = false;
            s.loop = true;
            s.volume = 0;
        });
    }
    AudioSource* s = v.source.get();
    s->clip = v.sound.clip;
    s->fadeInSeconds = v.sound.fadeInSeconds;
    s->fadeOutSeconds = v.sound.fadeOutSeconds;
    v.gain = 0;
    // The pitch begins at its target while the gain rises from 0, so a restart does not slide up
    // from an old pitch. Apply with blend 0 writes both to the source before it plays.
    v.clipPitch = TargetPitch(v);
    Apply(v, 0);
    s->Play();
}

EngineSoundKit::Voice* EngineSoundKit::Live(const std::string& event) {
    // Shares the lookup of the const Find; the kit is not const here, so the cast may hand out a
    // writable voice.
    return const_cast<Voice*>(std::as_const(*this).Find(event));
}

const EngineSoundKit::Voice* EngineSoundKit::Find(const std::string& event) const {
    auto it = voices_.find(event);
    return it != voices_.end() && it->second.source.get() ? &it->second : nullptr;
}

void EngineSoundKit::SetVolume(const std::string& event, float volume) { SetVolume(Live(event), volume); }
void EngineSoundKit::SetPitch(const std::string& event, float pitch) { SetPitch(Live(event), pitch); }
void EngineSoundKit::SetRPM(const std::string& event, float rpm) { SetRPM(Live(event), rpm); }
void EngineSoundKit::SetLoad(const std::string& event, float load) { SetLoad(Live(event), load); }

namespace {
// A voice whose source is gone takes no more values, as if it had never been started.
bool Takes(const EngineSoundKit::Voice* v, float value) { return v && v->source.get() && std::isfinite(value); }
}  // namespace

void EngineSoundKit::SetVolume(Voice* voice, float volume) {
    // NaN and infinity leave the last value in place; a negative volume becomes 0.
    if (Takes(voice, volume)) voice->volume = std::max(volume, 0.0f);
}

void EngineSoundKit::SetPitch(Voice* voice, float pitch) {
    if (Takes(voice, pitch)) voice->pitch = std::max(pitch, 0.0f);
}

void EngineSoundKit::SetRPM(Voice* voice, float rpm) {
    // Kept unclamped; TargetPitch limits it to the idle to redline range.
    if (Takes(voice, rpm)) voice->rpm = rpm;
}

void EngineSoundKit::SetLoad(Voice* voice, float load) {
    if (Takes(voice, load)) voice->load = load;
}

void EngineSoundKit::Pause() {
    for (auto& [name, v] : voices_)
        if (AudioSource* s = v.source.get()) s->Pause();
}

void EngineSoundKit::UnPause() {
    for (auto& [name, v] : voices_)
        if (AudioSource* s = v.source.get()) s->UnPause();
}

float EngineSoundKit::TargetGain(const Voice& v) {
    const float load = Fraction(v.load, v.sound.loadLow, v.sound.loadHigh);
    // With offLoadGain 0.35, a load halfway up its range gives 0.35 + 0.65 × 0.5 = 0.675, before
    // volume and level.
    return v.volume * v.sound.level * (v.sound.offLoadGain + (1 - v.sound.offLoadGain) * load);
}

float EngineSoundKit::TargetPitch(const Voice& v) {
    const float rev = Fraction(v.rpm, v.sound.idleRpm, v.sound.redlineRpm);
    // With the default event, 6500 rpm is halfway, so the clip pitch is 0.6 + 1.6 × 0.5 = 1.4,
    // times the pitch sent.
    return v.pitch * (v.sound.idlePitch + (v.sound.redlinePitch - v.sound.idlePitch) * rev);
}

void EngineSoundKit::Apply(Voice& v, float blend) {
    // Blend is the share of the remaining distance covered: 0 stays put, 1 jumps to the target.
    v.gain += (TargetGain(v) - v.gain) * blend;
    v.clipPitch += (TargetPitch(v) - v.clipPitch) * blend;
    if (AudioSource* s = v.source.get()) {
        s->volume = v.gain;
        s->pitch = v.clipPitch;
    }
}

// Real time, so the engine still fades out while the game is paused.
void EngineSoundKit::Update() {
    const float dt = Time::unscaledDeltaTime();
    for (auto& [name, v] : voices_) {
        // Frames mostly last as long as the one before: the step is worked out again only when not.
        if (dt != v.glideDt || v.sound.glide != v.glideOf) {
            v.glideDt = dt;
            v.glideOf = v.sound.glide;
            // The exponential makes the glide independent of frame rate: two short frames cover as
            // much as one of their summed length. A frame as long as glide covers about 63%; a
            // glide of 0 jumps at once.
            v.glideBlend = v.sound.glide > 0 ? 1 - std::exp(-dt / v.sound.glide) : 1.0f;
        }
        Apply(v, v.glideBlend);
    }
}

}  // namespace engine
