#pragma once
#include <map>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class AudioSource;

// How one engine event sounds: a looping clip pitched by rpm and levelled by load.
struct EngineSoundEvent {
    AudioClipPtr clip;
    float idleRpm = 1000, redlineRpm = 12000;
    // Clip pitch at idle and at the redline (a factor of 2 is one octave).
    float idlePitch = 0.6f, redlinePitch = 2.2f;
    // Load values that mean "coasting" and "full throttle"; the gain goes from offLoadGain to 1.
    float loadLow = 0, loadHigh = 1;
    float offLoadGain = 0.35f;
    // Level of the whole event relative to the volume sent (a dense engine clip needs less).
    float level = 1;
    // Time constant of the gain and pitch glide, in real seconds.
    float glide = 0.05f;
    // How the voice comes in when started or resumed and dies away when paused or left behind.
    float fadeInSeconds = 0.25f, fadeOutSeconds = 0.6f;
};

// Engine-sound module: voices addressed by an event name, each a looping AudioSource on a child
// object. Callers send volume, pitch, rpm and load whenever they like; the voice glides towards
// them every frame on real time, so steps in the values never click.
class EngineSoundKit : public Component {
public:
    struct Voice {
        EngineSoundEvent sound;
        Ref<AudioSource> source;
        float volume = 0, pitch = 1, rpm = 0, load = 0;  // last values sent
        float gain = 0, clipPitch = 0;                    // where the glide is now
        float glideDt = -1, glideOf = 0, glideBlend = 0;  // the step of the glide for the last frame time
    };

    // The bank of events, shared by every kit (loaded once, like a sound bank).
    static void Define(const std::string& event, EngineSoundEvent sound);
    static void ClearBank();

    using Component::Start;
    // Creates (or restarts) the event's voice; an event missing from the bank stays silent.
    void Start(const std::string& event);
    void SetVolume(const std::string& event, float volume);
    void SetPitch(const std::string& event, float pitch);
    void SetRPM(const std::string& event, float rpm);
    void SetLoad(const std::string& event, float load);
    // The event's voice, null for an event that was not started. A caller that sends values
    // every frame looks it up once and sends through it; it lives as long as the kit.
    Voice* Live(const std::string& event);
    void SetVolume(Voice* voice, float volume);
    void SetPitch(Voice* voice, float pitch);
    void SetRPM(Voice* voice, float rpm);
    void SetLoad(Voice* voice, float load);
    void Pause();
    void UnPause();

    // Null for an event that was not started.
    const Voice* Find(const std::string& event) const;
    // Gain and clip pitch the values ask for, before the glide.
    static float TargetGain(const Voice& v);
    static float TargetPitch(const Voice& v);

    void Update() override;

private:
    void Apply(Voice& v, float blend);

    std::map<std::string, Voice> voices_;
};

}  // namespace engine
