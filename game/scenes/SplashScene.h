#pragma once

namespace engine {
class Scene;
}

namespace game {

// The "Splash" scene the app starts in: the loading screen with its progress bar and status line,
// the onboarding step panels, and the loading overlay that takes the player to the menu.
class SplashScene {
public:
    static void Register();
    static void Build(engine::Scene& scene);
};

}  // namespace game
