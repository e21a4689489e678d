#pragma once

#include "engine/core/Component.h"
#include "game/progress/PropertiesUpgradeType.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The garage's one action button under the lists: it buys the highlighted upgrade, colour,
// decal or gloves at the price it shows, or applies what is owned already.
class BtnUpgrade : public engine::Component {
public:
    engine::Button* button = nullptr;
    engine::Text* txtPrice = nullptr;
    engine::GameObject* maxedOverlay = nullptr;
    engine::GameObject* applyOverlay = nullptr;
    engine::Text* txtApply = nullptr;

    PropertiesUpgradeType upgradeType() const { return upgradeType_; }
    int CurrentPrice() const { return currentPrice_; }

    void Awake() override;
    void ResetBtn(PropertiesUpgradeType upgradeType, int price, bool isMax, bool canApply, bool applied);
    void ChangeApplied();

private:
    PropertiesUpgradeType upgradeType_ = PropertiesUpgradeType::UpgradePower;
    int currentPrice_ = 0;
};

}  // namespace game
