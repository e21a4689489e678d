#pragma once
#include <string>

#include "game/progress/ChoiceItem.h"

namespace game {

// A glove slot: gloves bought once at their own price, worn on every bike.
class ChoiceGloveItem : public ChoiceItem {
public:
    void InitGlove(int index, const std::string& sprite);
    void Buy() {}
    bool IsOwned() const override;
    bool IsApplied() const override;

protected:
    PropertiesUpgradeType ActionType() const override { return PropertiesUpgradeType::Glove; }
    void Pick() override;
    const char* Placement() const override { return "click_toggle_item_glove"; }
    void Preview() override;
    void EndPreview() override;
};

}  // namespace game
