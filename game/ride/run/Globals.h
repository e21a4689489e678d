#pragma once
#include <vector>

#include "game/ride/run/RideTypes.h"

namespace game {

// App-wide settings. The stored ones are loaded once at start-up by InitializeSettings.
class Globals {
public:
    static inline SpeedUnit speedUnit = SpeedUnit::Kmh;
    static inline bool driveOnLeft = false;
    static inline bool showWeatherEffects = true;
    static inline bool showBloodEffects = false;
    static inline int gamesPlayed = 0;  // runs since launch, not stored
    static inline bool isIOSControllerConnected = false;
    static inline bool hasNotch = false;
    static inline float notchShiftValue = 50;

    static inline int gloveCount = 10;
    // Cash, by glove index.
    static inline const std::vector<int> glovePrices = {0, 1000, 1500, 2000, 2500, 3500, 5000, 5000, 5000, 5000};
    static inline int selectedGloveIndex = 0;
    static inline std::vector<bool> gloveOwningList;

    static void InitializeSettings();
    // Applies the stored graphics quality; runs after the settings are loaded.
    static void AdjustGraphicsQuality();
};

}  // namespace game
