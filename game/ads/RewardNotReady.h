#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

namespace game {

// The popup that tells the player no rewarded video is available right now. It sits on an
// object that stays active; `parent` is the popup itself, `content` its panel.
class RewardNotReady : public engine::Component {
public:
    engine::GameObject* content = nullptr;
    engine::GameObject* parent = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void Show();
    void Hide();

private:
    engine::Tween anim_;
    int listener_ = 0;
};

}  // namespace game
