#pragma once
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class BaseStepSplash;

// The onboarding step panels of the splash: language, age (two layouts) and intro, each with its
// candidate next buttons of every type and position; hidden until the splash enters them.
class OnboardingBuilder {
public:
    static std::vector<BaseStepSplash*> Build(engine::GameObject* parent);
};

}  // namespace game
