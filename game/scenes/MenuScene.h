#pragma once

namespace engine {
class Scene;
}

namespace game {

// The "Menu" scene a ride returns to: the totals, one button per mode that starts a ride in a
// riding scene drawn at random, and the loading overlay. The title menu replaces it.
class MenuScene {
public:
    static void Register();
    static void Build(engine::Scene& scene);
};

}  // namespace game
