/*
 * Adds an autopilot to each riding scene as it loads and, for a ride named on the command line,
 * feeds a record frame by frame. It must be constructed before the first scene loads, or that
 * scene gets no rider.
 */
#include "app/WindowedAutopilot.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/ride/controls/AutopilotRider.h"
#include "game/ride/run/Utility.h"

namespace app {

WindowedAutopilot::WindowedAutopilot(const AppOptions& options, std::optional<game::GameMode> rideMode) {
    // The listener captures nothing, so it does not depend on this object's lifetime.
    engine::SceneManager::AddSceneLoadedListener([](engine::Scene& scene) {
        if (game::Utility::IsRidingScene(scene.name()))
            engine::GameObject::Create("AutopilotRider", &scene)->AddComponent<game::AutopilotRider>();
    });
    if (rideMode) record_.emplace(*rideMode, options.seed.value_or(0));
}

void WindowedAutopilot::AfterFrame() {
    if (record_) record_->AfterFrame(engine::Time::unscaledDeltaTime());
}

void WindowedAutopilot::PrintSummary() const {
    if (record_) std::printf("%s\n", record_->Summary().ToJson().c_str());
}

}  // namespace app
