#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UIEvent.h"
#include "game/menus/ShopConfig.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class MenuScreen;
class ShopItem;
class ShopToggle;

// The menu's shop: offers of cash and gold, each earned by watching a rewarded video, in four
// tabbed lists.
class ShopPanel : public engine::Component {
public:
    std::vector<ShopToggle*> toggles;
    std::vector<ShopItem*> mainItem;
    std::vector<ShopItem*> gemItem;
    std::vector<ShopItem*> cashItem;
    std::vector<ShopItem*> freeItem;
    ShopConfig config;
    engine::GameObject* content = nullptr;
    MenuScreen* screen = nullptr;  // the popup it shows in (its own object when none)
    engine::Button* btnBack = nullptr;
    bool isInit = false;
    // Fired after a reward is paid (the menu refreshes its totals).
    engine::UIEvent<> ReloadUI;

    void Init();
    void LoadUI() { ReloadUI.Invoke(); }
    void Open();
    void BtnBack_OnClick();
};

}  // namespace game
