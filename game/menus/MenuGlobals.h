#pragma once

namespace game {

// Menu-wide animation timings and the button lock that keeps taps out while an animation plays.
class MenuGlobals {
public:
    static inline float animationDuration = 0.3f;
    static inline float animationDelay = 0.1f;
    static inline float garageUiBarSize = 346;
    static inline int bikeIdToBeShown = 1;
    static inline float animationTimer = 0;
    static inline bool hasShownStartScreen = false;
    static inline bool isOnStartingScreen = true;

    // Locks the buttons for one animation duration; the lock counts down every frame on the
    // persistent root (on real time, capped at 0.1 s, while the game is paused).
    static void BlockButtons();
    static void UnblockButtons() { isButtonsReady = true; }
    static bool IsButtonsReady() { return isButtonsReady; }

private:
    static inline bool isButtonsReady = true;
};

}  // namespace game
