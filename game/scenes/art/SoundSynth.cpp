/*
 * Keeps a table of named sound effects and renders them to samples on demand. Describe and Make
 * search the same table by name: Describe reports rate, looping and length from the table alone,
 * while Make runs the recipe and returns the samples. Names lists what the table holds, in table
 * order. Building the table renders nothing, as each entry just holds a function to call later.
 */
#include "game/scenes/art/SoundSynth.h"

#include <functional>

#include "engine/core/Debug.h"
#include "game/scenes/art/SynthDsp.h"

namespace game {

namespace {

// Note frequencies of the jingles (equal temperament, A4 = 440 Hz).
constexpr float C4 = 261.63f, E4 = 329.63f, G4 = 392.00f, A4 = 440.0f, C5 = 523.25f, D5 = 587.33f,
                E5 = 659.26f, G5 = 783.99f, C6 = 1046.5f;

}  // namespace

// The length is stated apart from the function that makes the samples, and nothing here compares
// the two, so a change to one needs the same change in the other.
struct SoundSynth::Recipe {
    std::string name;
    bool loop;
    float seconds;  // the finished length, known before anything is made
    std::function<std::vector<float>()> make;
};

const std::vector<SoundSynth::Recipe>& SoundSynth::Recipes() {
    // Built on the first call and kept, so returned references stay valid. Lengths repeat the
    // generator's arguments: levelUp has 4 notes at 0.11 s and a 0.6 s tail, giving 1.04 s, so
    // adding a note means raising the count too. Doubling a frequency goes up an octave and
    // halving goes down one, as in gameover's last note at 220 Hz.
    static const std::vector<Recipe> recipes = {
        {"engineLoop", true, 1.0f, [] { return EngineLoop(); }},
        {"roadRushLoop", true, 6.0f, [] { return RoadRushLoop(); }},
        {"carCrash1", false, 1.3f + 0.2f * 1, [] { return Crash(1); }},
        {"carCrash2", false, 1.3f + 0.2f * 2, [] { return Crash(2); }},
        {"carCrash3", false, 1.3f + 0.2f * 3, [] { return Crash(3); }},
        {"carCrash4", false, 1.3f + 0.2f * 4, [] { return Crash(4); }},
        {"carImpact1", false, 0.45f + 0.05f * 1, [] { return Impact(1); }},
        {"carImpact2", false, 0.45f + 0.05f * 2, [] { return Impact(2); }},
        {"carImpact3", false, 0.45f + 0.05f * 3, [] { return Impact(3); }},
        {"trafficPass1", false, 0.9f + 0.25f * 1, [] { return TrafficPass(1); }},
        {"trafficPass2", false, 0.9f + 0.25f * 2, [] { return TrafficPass(2); }},
        {"trafficPass3", false, 0.9f + 0.25f * 3, [] { return TrafficPass(3); }},
        {"carHorn1", false, 0.7f, [] { return Horn(415, 520, 0.7f, 9); }},
        {"carHorn2", false, 0.55f, [] { return Horn(370, 466, 0.55f, 7); }},
        {"busHorn1", false, 0.9f, [] { return Horn(233, 294, 0.9f, 11); }},
        {"busHorn2", false, 1.0f, [] { return Horn(208, 262, 1.0f, 11); }},
        {"truckHorn1", false, 1.2f, [] { return Horn(131, 165, 1.2f, 15); }},
        {"truckHorn2", false, 1.3f, [] { return Horn(117, 147, 1.3f, 15); }},
        {"motorHorn", true, 0.5f, [] { return BikeHornLoop(); }},
        {"metalScrapeLoop", true, 1.0f, [] { return MetalScrapeLoop(); }},
        {"explosion", false, 2.4f, [] { return Explosion(); }},
        {"hit", false, 0.3f, [] { return Hit(); }},
        {"wheelieEnd", false, 0.45f, [] { return WheelieEnd(); }},
        {"rain", true, 2.0f, [] { return RainLoop(); }},
        {"coinLoop", true, 0.5f, [] { return CoinLoop(); }},
        {"clockTick", true, 1.0f, [] { return ClockTickLoop(); }},
        {"buttonClick", false, 0.06f, [] { return ButtonClick(); }},
        {"buy1", false, 0.6f, [] { return Buy(1); }},
        {"buy2", false, 0.6f, [] { return Buy(2); }},
        {"popup", false, 0.18f, [] { return Popup(); }},
        {"levelUp", false, 0.11f * 4 + 0.6f, [] { return Jingle({C5, E5, G5, C6}, 0.11f, 0.6f); }},
        {"featureUnlock", false, 1.0f, [] { return FeatureUnlock(); }},
        {"missionReward", false, 0.09f * 6 + 0.7f, [] { return Jingle({G4, C5, E5, G5, E5, G5}, 0.09f, 0.7f); }},
        {"finish", false, 0.15f * 5 + 0.9f, [] { return Jingle({C5, D5, E5, G5, C6}, 0.15f, 0.9f); }},
        {"gameover", false, 0.22f * 4 + 0.8f, [] { return Jingle({G4, E4, C4, A4 / 2}, 0.22f, 0.8f); }},
        {"menuMusic", true, 4 * 2.0f, [] { return MenuMusicLoop(); }},
        {"coin", false, 0.06f * 2 + 0.35f, [] { return Jingle({E5 * 2, G5 * 2}, 0.06f, 0.35f); }},
        {"noMoney", false, 0.36f, [] { return NoMoney(); }},
    };
    return recipes;
}

const std::vector<std::string>& SoundSynth::Names() {
    // A copy of the table's names made once; later calls return the same list.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Recipe& r : Recipes()) out.push_back(r.name);
        return out;
    }();
    return names;
}

SynthSound SoundSynth::Describe(std::string_view name) {
    SynthSound s;
    s.name = std::string(name);
    for (const Recipe& r : Recipes()) {
        if (r.name != name) continue;
        s.frequency = SynthDsp::kRate;
        s.loop = r.loop;
        s.frames = SynthDsp::Samples(r.seconds);
        return s;
    }
    // An unknown name comes back with just the name filled in, and unlike in Make nothing is
    // logged.
    return s;
}

SynthSound SoundSynth::Make(std::string_view name) {
    SynthSound s;
    s.name = std::string(name);
    for (const Recipe& r : Recipes()) {
        if (r.name != name) continue;
        s.frequency = SynthDsp::kRate;
        s.loop = r.loop;
        // Rendered afresh on each call, with no cache, so a caller that needs the sound again
        // should keep the result.
        s.samples = r.make();
        // Counted from the samples themselves, not from the table's seconds, so it matches the
        // buffer.
        s.frames = static_cast<int>(s.samples.size());
        return s;
    }
    // The result then has no samples, and the warning is what tells a misspelt name from a silent
    // sound.
    engine::Debug::LogWarning("SoundSynth: no sound named " + s.name);
    return s;
}

}  // namespace game
