#pragma once
#include <string>

#include "game/progress/ChoiceItem.h"

namespace game {

// A decal slot: one decal for the selected bike, bought at the bike's paint price.
class ChoiceDecalItem : public ChoiceItem {
public:
    void InitDecal(int index, const std::string& sprite);
    bool IsOwned() const override;
    bool IsApplied() const override;

protected:
    PropertiesUpgradeType ActionType() const override { return PropertiesUpgradeType::Decal; }
    void Pick() override;
    const char* Placement() const override { return "click_toggle_item_decal"; }
    void Preview() override;
};

}  // namespace game
