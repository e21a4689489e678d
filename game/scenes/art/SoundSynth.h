#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One synthesised sound: mono samples in −1 … 1 at `frequency`.
struct SynthSound {
    std::string name;
    int frequency = 0;
    bool loop = false;
    int frames = 0;  // samples.size() once made
    std::vector<float> samples;
    float length() const { return frequency > 0 ? static_cast<float>(frames) / frequency : 0; }
};

// Every sound of the ride's sound board, made by code when first needed. Names are the board's source
// names without "Source" ("carCrash1", "metalScrapeLoop", "engineLoop", …). Loops wrap without
// a click; one-shots start and end at silence.
class SoundSynth {
public:
    static const std::vector<std::string>& Names();
    // An unknown name gives an empty sound and a log line.
    static SynthSound Make(std::string_view name);
    // Name, rate, loop and length, without making the samples; an unknown name gives frames 0.
    static SynthSound Describe(std::string_view name);

private:
    struct Recipe;
    static const std::vector<Recipe>& Recipes();

    // Vehicles and the road.
    static std::vector<float> EngineLoop();
    static std::vector<float> RoadRushLoop();
    static std::vector<float> Crash(unsigned variant);
    static std::vector<float> Impact(unsigned variant);
    static std::vector<float> TrafficPass(unsigned variant);
    static std::vector<float> Horn(float lowHz, float highHz, float seconds, int harmonics);
    static std::vector<float> BikeHornLoop();
    static std::vector<float> MetalScrapeLoop();
    static std::vector<float> Explosion();
    static std::vector<float> Hit();
    static std::vector<float> WheelieEnd();
    static std::vector<float> RainLoop();
    // Interface and rewards.
    static std::vector<float> CoinLoop();
    static std::vector<float> ClockTickLoop();
    static std::vector<float> ButtonClick();
    static std::vector<float> Buy(unsigned variant);
    static std::vector<float> Popup();
    static std::vector<float> Jingle(const std::vector<float>& notesHz, float step, float tail);
    static std::vector<float> FeatureUnlock();
    static std::vector<float> MenuMusicLoop();
    static std::vector<float> NoMoney();
};

}  // namespace game
