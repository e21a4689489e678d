/*
 * Fills a paint slot from the selected bike's record and answers owned and applied from that
 * record at each call, so the answers follow a change of bike even before the slot is set up
 * again. Preview recolours the active painter, and Pick passes the index to UpgradeController.
 */
#include "game/progress/ChoiceColorItem.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "game/menus/Master.h"
#include "game/progress/MenuMotorPainter.h"
#include "game/progress/MotorManager.h"
#include "game/progress/UpgradeController.h"

namespace game {

void ChoiceColorItem::InitColor(int newIndex) {
    const MotorProperties& bike = MotorManager::Instance()->GetCurrentMotoDataIndex();
    const auto at = static_cast<std::size_t>(newIndex);
    // Valid indices run from 0 to size - 1: with 5 colours, 4 reads the list, while 5 or -1 gives
    // black.
    currentColor = newIndex >= 0 && at < bike.listColorByMoto.size() ? Morrel::Master::HexToColor(bike.listColorByMoto[at])
                                                                      : engine::Color::Black();
    for (engine::Image* icon : icons)
        if (icon) icon->color = currentColor;
    SetUp(newIndex, bike.paintPrice, newIndex == bike.currentColorIndex);
}

// The list holds colour indices, not one flag per colour: {0, 3} means slots 0 and 3 are owned.
bool ChoiceColorItem::IsOwned() const {
    const auto& owned = MotorManager::Instance()->GetCurrentMotoDataIndex().ownedColor;
    return std::find(owned.begin(), owned.end(), index) != owned.end();
}

bool ChoiceColorItem::IsApplied() const { return MotorManager::Instance()->GetCurrentMotoDataIndex().currentColorIndex == index; }

void ChoiceColorItem::Preview() {
    if (MenuMotorPainter* painter = UpgradeController::Instance()->ActivePainter()) painter->LoadColorByColor(currentColor, -1);
}

void ChoiceColorItem::Pick() { UpgradeController::Instance()->ColorItemOnClick(index); }

}  // namespace game
