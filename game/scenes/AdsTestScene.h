#pragma once

namespace engine {
class Scene;
}

namespace game {

// "AdsTest": a test scene to try every ad format by hand, with each format's status line, a
// native-ad view and what the networks paid. Reached from scripts (load AdsTest), not the menu.
class AdsTestScene {
public:
    static void Register();
    static void Build(engine::Scene& scene);
};

}  // namespace game
