#pragma once
#include "engine/platform/Platform.h"

namespace app {

// The window's size from one launch to the next, among the stored settings ("WindowWidth",
// "WindowHeight"). A stored size outside what a window can be is left out.
class WindowSetting {
public:
    static constexpr int kLargest = 16384;

    // The stored size into `config`, when one is stored and usable.
    static void Apply(engine::PlatformConfig& config);
    // Stores the size; none (0 x 0, no window) changes nothing.
    static void Remember(engine::Platform::WindowSize size);
};

}  // namespace app
