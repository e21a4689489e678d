#pragma once

#include "engine/core/Component.h"
#include "game/progress/PropertiesUpgradeType.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ToggleHelper;

// One row of the upgrade tab (power, handling or braking): its next price, or "MAX", and the
// steps bought. Highlighted it shows its large view and readies the action button.
class UpgradePowerItem : public engine::Component {
public:
    PropertiesUpgradeType type = PropertiesUpgradeType::UpgradePower;
    ToggleHelper* toggle = nullptr;
    engine::GameObject* largeView = nullptr;
    engine::GameObject* smallView = nullptr;
    engine::Text* txtPrice = nullptr;     // in the small view
    engine::Text* txtPriceLarge = nullptr;
    engine::Text* txtProgress = nullptr;
    int price = 0;
    int currentUpgrade = 0;
    int maxUpgrade = 0;

    void Awake() override;
    void SetUpValue(int price, int currentUpgrade, int maxUpgrade);
    void SetToggleOn();
    bool isMax() const { return currentUpgrade >= maxUpgrade; }

    void OnHighlight();
    void OnUnhighlight();
};

}  // namespace game
