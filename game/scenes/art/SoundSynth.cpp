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

struct SoundSynth::Recipe {
    std::string name;
    bool loop;
    std::function<std::vector<float>()> make;
};

const std::vector<SoundSynth::Recipe>& SoundSynth::Recipes() {
    static const std::vector<Recipe> recipes = {
        {"engineLoop", true, [] { return EngineLoop(); }},
        {"roadRushLoop", true, [] { return RoadRushLoop(); }},
        {"carCrash1", false, [] { return Crash(1); }},
        {"carCrash2", false, [] { return Crash(2); }},
        {"carCrash3", false, [] { return Crash(3); }},
        {"carCrash4", false, [] { return Crash(4); }},
        {"carImpact1", false, [] { return Impact(1); }},
        {"carImpact2", false, [] { return Impact(2); }},
        {"carImpact3", false, [] { return Impact(3); }},
        {"trafficPass1", false, [] { return TrafficPass(1); }},
        {"trafficPass2", false, [] { return TrafficPass(2); }},
        {"trafficPass3", false, [] { return TrafficPass(3); }},
        {"carHorn1", false, [] { return Horn(415, 520, 0.7f, 9); }},
        {"carHorn2", false, [] { return Horn(370, 466, 0.55f, 7); }},
        {"busHorn1", false, [] { return Horn(233, 294, 0.9f, 11); }},
        {"busHorn2", false, [] { return Horn(208, 262, 1.0f, 11); }},
        {"truckHorn1", false, [] { return Horn(131, 165, 1.2f, 15); }},
        {"truckHorn2", false, [] { return Horn(117, 147, 1.3f, 15); }},
        {"motorHorn", true, [] { return BikeHornLoop(); }},
        {"metalScrapeLoop", true, [] { return MetalScrapeLoop(); }},
        {"explosion", false, [] { return Explosion(); }},
        {"hit", false, [] { return Hit(); }},
        {"wheelieEnd", false, [] { return WheelieEnd(); }},
        {"rain", true, [] { return RainLoop(); }},
        {"coinLoop", true, [] { return CoinLoop(); }},
        {"clockTick", true, [] { return ClockTickLoop(); }},
        {"buttonClick", false, [] { return ButtonClick(); }},
        {"buy1", false, [] { return Buy(1); }},
        {"buy2", false, [] { return Buy(2); }},
        {"popup", false, [] { return Popup(); }},
        {"levelUp", false, [] { return Jingle({C5, E5, G5, C6}, 0.11f, 0.6f); }},
        {"featureUnlock", false, [] { return FeatureUnlock(); }},
        {"missionReward", false, [] { return Jingle({G4, C5, E5, G5, E5, G5}, 0.09f, 0.7f); }},
        {"finish", false, [] { return Jingle({C5, D5, E5, G5, C6}, 0.15f, 0.9f); }},
        {"gameover", false, [] { return Jingle({G4, E4, C4, A4 / 2}, 0.22f, 0.8f); }},
        {"menuMusic", true, [] { return MenuMusicLoop(); }},
        {"coin", false, [] { return Jingle({E5 * 2, G5 * 2}, 0.06f, 0.35f); }},
        {"noMoney", false, [] { return NoMoney(); }},
    };
    return recipes;
}

const std::vector<std::string>& SoundSynth::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Recipe& r : Recipes()) out.push_back(r.name);
        return out;
    }();
    return names;
}

SynthSound SoundSynth::Make(std::string_view name) {
    SynthSound s;
    s.name = std::string(name);
    for (const Recipe& r : Recipes()) {
        if (r.name != name) continue;
        s.frequency = SynthDsp::kRate;
        s.loop = r.loop;
        s.samples = r.make();
        return s;
    }
    engine::Debug::LogWarning("SoundSynth: no sound named " + s.name);
    return s;
}

}  // namespace game
