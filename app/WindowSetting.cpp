/*
 * Carries the window size between launches through two integer preferences, with the same limits
 * applied on reading and on writing. Remember only sets the preferences; the caller has to save
 * them.
 */
#include "app/WindowSetting.h"

#include "engine/data/PrefStore.h"
#include "engine/platform/WindowFit.h"

namespace app {

namespace {
constexpr const char* kWidth = "WindowWidth";
constexpr const char* kHeight = "WindowHeight";

bool Usable(int width, int height) {
    return width >= engine::WindowFit::kMinWidth && height >= engine::WindowFit::kMinHeight &&
           width <= WindowSetting::kLargest && height <= WindowSetting::kLargest;
}
}  // namespace

void WindowSetting::Apply(engine::PlatformConfig& config) {
    // A missing preference reads as 0 and fails the check, so `config` keeps the size it came
    // with.
    const int width = engine::PlayerPrefs::GetInt(kWidth, 0), height = engine::PlayerPrefs::GetInt(kHeight, 0);
    if (!Usable(width, height)) return;
    config.width = width;
    config.height = height;
}

void WindowSetting::Remember(engine::Platform::WindowSize size) {
    if (!Usable(size.width, size.height)) return;
    engine::PlayerPrefs::SetInt(kWidth, size.width);
    engine::PlayerPrefs::SetInt(kHeight, size.height);
}

}  // namespace app
