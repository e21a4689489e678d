/*
 * Carries one session from opening to exit code: settings and services first, then the backend,
 * the first scene, the frame loop and the closing report. Open must succeed before RunFrames or
 * Finish, since both use the platform it creates. RunFrames may be called again and again, because
 * the last frame's start and the once-only marks live in members.
 */
#include "app/AppRunner.h"

#include <cstdio>
#include <cstdlib>

#include "app/RenderScaleSetting.h"
#include "app/ServiceSettings.h"
#include "app/WindowSetting.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/data/FilePrefStore.h"
#include "engine/data/PrefStore.h"
#include "engine/render/RenderSettings.h"

namespace app {

namespace {
constexpr float kFixedStep = 1.0f / 60.0f;
}

AppRunner::AppRunner(AppOptions options) : options_(std::move(options)) {}

AppRunner::~AppRunner() = default;

bool AppRunner::Open() {
    // The stored settings first: the window opens at the size it had last.
    auto store = std::make_unique<engine::FilePrefStore>();
    // The path is read while `store` still owns the object; the next statement moves it away.
    ServiceSettings::Install(options_, store->FilePath().parent_path());
    engine::PlayerPrefs::UseStore(std::move(store));
    // Reads the stored preferences, as an interactive window does for its size, so both must
    // follow UseStore.
    RenderScaleSetting::Apply();
    platform_ = MakePlatform(options_);
    if (!platform_) return false;
    engine_.AddSystem<engine::PlatformRenderSystem>(platform_.get());
    return true;
}

void AppRunner::StartScene(const std::string& scene) {
    if (engine::SceneManager::IsRegistered(scene))
        engine::SceneManager::LoadScene(scene);
    else
        engine::Debug::LogWarning("no scene named " + scene + " is registered; running an empty world");
}

bool AppRunner::RunFrames(int frames) {
    for (int i = 0; frames < 0 || i < frames; ++i) {
        if (!platform_->PumpEvents() || engine::Application::quitRequested) return false;
        double now = platform_->WallSeconds();
        float dt = kFixedStep;
        // The first frame has no earlier start to measure from, so it steps 1/60 s and adds no
        // figure. In a window the figure runs from one frame's start to the next and so includes
        // presenting.
        if (!options_.headless && lastFrameStart_ >= 0) {
            if (options_.frames < 0) dt = static_cast<float>(now - lastFrameStart_);
            if (options_.stats) stats_.Add(now - lastFrameStart_);
        }
        lastFrameStart_ = now;
        engine_.Frame(dt);
        // A phone tells an app it is in the foreground as it starts; so does this one.
        if (!toldForeground_) {
            toldForeground_ = true;
            engine_.SetApplicationPaused(false);
        }
        platform_->Present();
        if (afterFrame) afterFrame();
        if (firstFrameSeconds_ < 0)
            firstFrameSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
        // Headless figures cover only the work inside the frame, not the time between two calls.
        if (options_.headless && options_.stats) stats_.Add(platform_->WallSeconds() - now);
    }
    return true;
}

int AppRunner::Finish() {
    // A counted run opens at the default size, and storing that would overwrite the player's own.
    // This must precede Save to reach the disk.
    if (options_.frames < 0) WindowSetting::Remember(platform_->windowedSize());
    engine::PlayerPrefs::Save();
    int code = 0;
    // A failed screenshot changes the exit code, but the statistics are still printed.
    if (!options_.screenshot.empty() && !platform_->SaveScreenshot(options_.screenshot)) code = 1;
    if (options_.stats) {
        std::printf("%s\n", stats_.Summary().c_str());
        if (firstFrameSeconds_ >= 0) std::printf("first frame ms: %.1f after start\n", firstFrameSeconds_ * 1000);
    }
    return code;
}

}  // namespace app
