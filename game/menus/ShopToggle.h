#pragma once

#include "engine/core/Component.h"
#include "game/menus/ShopConfig.h"

namespace engine {
class GameObject;
}

namespace game {

class ToggleHelper;

// A tab of the shop: on, it shows its mark and its list.
class ShopToggle : public engine::Component {
public:
    NewShopTab tab = NewShopTab::Main;
    ToggleHelper* toggle = nullptr;
    engine::GameObject* selectedMark = nullptr;
    engine::GameObject* tabPanel = nullptr;

    void Init();
    void SetToggleOn();
    void OnHighlight();
    void OnUnhighlight();
};

}  // namespace game
