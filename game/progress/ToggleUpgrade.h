#pragma once

#include "engine/core/Component.h"
#include "game/progress/UpgradeType.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ToggleHelper;

// One tab of the garage (bikes, upgrades, paint, decals, gloves): switched on, it opens its
// list and readies the buttons for it.
class ToggleUpgrade : public engine::Component {
public:
    UpgradeType type = UpgradeType::Moto;
    ToggleHelper* toggle = nullptr;
    engine::GameObject* panel = nullptr;       // the tab's list
    engine::GameObject* selectedBg = nullptr;  // the tab's look while on
    engine::GameObject* selectedIcon = nullptr;
    engine::Text* label = nullptr;

    void Init();
    void SetToggleOn();
    void SetToggleOff();
    bool isOn() const;
    void OnHighlight();
    void OnUnhighlight();
    void UpdateNoti() {}
};

}  // namespace game
