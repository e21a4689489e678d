/*
 * Runs the menu-wide button lock as a routine on the persistent root. Each new lock restarts the
 * timer and raises the generation, by which an older routine knows to stop.
 */
#include "game/menus/MenuGlobals.h"

#include <algorithm>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "game/common/DDOL.h"
#include "game/ride/run/Utility.h"

namespace game {

namespace {
// A newer lock takes over the count; the older routine just ends.
int lockGeneration = 0;

engine::Routine CountDownLock(int generation) {
    while (generation == lockGeneration) {
        co_await engine::NextFrame();
        if (generation != lockGeneration) break;
        // The cap keeps one long paused frame from using up the lock: 0.3 s takes at least three
        // frames.
        MenuGlobals::animationTimer -= Utility::IsGamePaused() ? std::min(engine::Time::unscaledDeltaTime(), 0.1f)
                                                               : engine::Time::deltaTime();
        if (MenuGlobals::animationTimer < 0) {
            MenuGlobals::UnblockButtons();
            break;
        }
    }
}
}  // namespace

void MenuGlobals::BlockButtons() {
    isButtonsReady = false;
    animationTimer = animationDuration;
    DDOL::Instance()->StartCoroutine(CountDownLock(++lockGeneration));
}

}  // namespace game
