/*
 * Sets up a decal slot with the caller's sprite and the bike's paint price, then looks up owned
 * and applied by index in the selected bike's record at each call.
 */
#include "game/progress/ChoiceDecalItem.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "game/progress/MenuMotorPainter.h"
#include "game/progress/MotorManager.h"
#include "game/progress/UpgradeController.h"

namespace game {

// The sprite is not checked against the index, so the caller must pass a matching pair.
void ChoiceDecalItem::InitDecal(int newIndex, const std::string& sprite) {
    const MotorProperties& bike = MotorManager::Instance()->GetCurrentMotoDataIndex();
    for (engine::Image* icon : icons)
        if (icon) icon->sprite = sprite;
    SetUp(newIndex, bike.paintPrice, newIndex == bike.currentDecalIndex);
}

bool ChoiceDecalItem::IsOwned() const {
    const auto& owned = MotorManager::Instance()->GetCurrentMotoDataIndex().decalOwned;
    return std::find(owned.begin(), owned.end(), index) != owned.end();
}

bool ChoiceDecalItem::IsApplied() const { return MotorManager::Instance()->GetCurrentMotoDataIndex().currentDecalIndex == index; }

void ChoiceDecalItem::Preview() {
    UpgradeController* garage = UpgradeController::Instance();
    // The material change goes through the controller even with no active painter; only the
    // painter's own step is skipped then.
    garage->ChangeDecalMaterial(index, false);
    if (MenuMotorPainter* painter = garage->ActivePainter()) painter->LoadColorByDecal(index);
}

void ChoiceDecalItem::Pick() { UpgradeController::Instance()->DecalItemOnClick(index); }

}  // namespace game
