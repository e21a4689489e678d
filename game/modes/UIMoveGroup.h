#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class UIMover;

// The HUD elements that come and go together with the ride.
class UIMoveGroup : public engine::Component {
public:
    UIMover* _btnPause = nullptr;
    UIMover* _bottomControlLeft = nullptr;
    UIMover* _bottomControlRight = nullptr;
    UIMover* uiMoverSpeed = nullptr;
    UIMover* uiMoverInfo = nullptr;
    engine::GameObject* objTimeLeft = nullptr;
    engine::GameObject* objDistance = nullptr;
    engine::GameObject* objScore = nullptr;

    // The driving HUD: info, speed, pause and both bottom control groups.
    void ShowRideGroups();
    void HideRideGroups();
};

}  // namespace game
