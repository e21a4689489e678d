#pragma once

#include "engine/core/Component.h"
#include "game/menus/ShopConfig.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class ShopPanel;

// One offer slot of the shop: what it pays and the button that earns it by a rewarded video.
class ShopItem : public engine::Component {
public:
    ShopItemData data;
    ShopPanel* shop = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Text* txtValue = nullptr;
    engine::Button* btn = nullptr;
    engine::Text* txtBtn = nullptr;
    engine::Image* icon = nullptr;

    void Load(ShopPanel* shop, const ShopItemData& data);
    void LoadTxt();
    void BtnOnclick();
    // Pays the offer once the video has been watched to its end; nothing otherwise.
    void WatchVideo();
    // What a watched video pays: the cash or gold of the reward, nothing for another kind.
    static void Pay(const Reward& reward);
    // "free_gem", "free_cash", or empty for any other reward.
    static const char* Placement(ShopItemRewardType type);

private:
    bool bound_ = false;
};

}  // namespace game
