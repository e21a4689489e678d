#pragma once

namespace game {

class AudioManager;

// Builds the persistent sound board with its sources, clips, mixer and the engine-sound bank,
// the first time a scene asks for it; later scenes get the board that survived.
class SoundBoardBuilder {
public:
    static AudioManager* Ensure();
    // Initial volume of the ride's steady road-and-wind loop (the engine-loop object).
    static constexpr float kRoadRushVolume = 0.35f;
    // Initial volume of the rain loop: under the engine, as the wind is.
    static constexpr float kRainVolume = 0.3f;
};

}  // namespace game
