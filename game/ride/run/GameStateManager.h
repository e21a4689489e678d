#pragma once
#include "game/ride/run/RideTypes.h"

namespace game {

// The shared state of the current run. Lives for the whole app; only Reset touches it per run.
class GameStateManager {
public:
    static inline GameMode gameMode = GameMode::Endless;
    static inline DifficultyMode difficultyMode = DifficultyMode::OneWay;
    static inline Location location = Location::Highway;
    static inline TimeOfDay timeOfDay = TimeOfDay::Noon;
    static inline bool isLensFlareActive = false;
    static inline bool isRaining = false;
    static inline bool isSnowing = false;
    static inline bool trafficWarmedUp = false;
    static inline bool leftHandTrafficEnabled = false;
    static inline int trafficDensityForRelaxMode = 30;
    static inline float msToKmhFactor = 2.5f;
    static inline float oneOverMsToKmhFactor = 0.4f;
    static inline float minOvertakeSpeed = 100;
    static inline int selectedMotorIndex = 0;
    static inline float power = 100;
    static inline float braking = 100;
    static inline float handling = 100;
    static inline GameState gameState = GameState::Running;
    static inline MotorState motorState = MotorState::Going;
    static inline int lifeCount = 0;
    static inline int usedLifeCount = 0;
    static inline bool isInCrossroad = false;

    // Start of a run: the bike must already be chosen, since its record gives the lives.
    static void Reset();
};

}  // namespace game
