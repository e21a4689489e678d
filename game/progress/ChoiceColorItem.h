#pragma once

#include "engine/core/Math.h"
#include "game/progress/ChoiceItem.h"

namespace game {

// A paint slot: one colour of the selected bike's list, bought at the bike's paint price.
class ChoiceColorItem : public ChoiceItem {
public:
    engine::Color currentColor = engine::Color::Black();

    void InitColor(int index);
    bool IsOwned() const override;
    bool IsApplied() const override;

protected:
    PropertiesUpgradeType ActionType() const override { return PropertiesUpgradeType::Paint; }
    void Pick() override;
    const char* Placement() const override { return "click_toggle_item_paint"; }
    void Preview() override;
};

}  // namespace game
