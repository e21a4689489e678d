/*
 * Lets the engine run without a display until quitRequested is set, timing itself by a steady
 * clock.
 */
#include "engine/platform/headless/HeadlessPlatform.h"

#include "engine/core/Application.h"

namespace engine {

bool HeadlessPlatform::PumpEvents() { return !Application::quitRequested; }

double HeadlessPlatform::WallSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace engine
