/*
 * Stores a rating pair and draws it against the selected bike's maxUpgrade. The scale is read at
 * drawing time, so a bar already on screen needs SetValue or ApplyValues again after the selection
 * changes.
 */
#include "game/progress/MotoInfoItem.h"

#include "engine/core/GameObject.h"
#include "engine/data/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/MotorManager.h"

namespace game {

void MotoInfoItem::SetValue(float current, float max) {
    currentLevel = current;
    maxLevel = max;
    if (gameObject()->activeInHierarchy()) ApplyValues();
}

void MotoInfoItem::ApplyValues() {
    const int scale = MotorManager::Instance()->GetCurrentMotoDataIndex().maxUpgrade;
    // Guards the divisions below against a zero scale; with a scale of 80, a rating of 60 fills
    // 0.75 of the bar.
    const float full = scale > 0 ? static_cast<float>(scale) : 1.0f;
    if (currentBar) currentBar->SetFillAmount(currentLevel / full);
    if (maxBar) maxBar->SetFillAmount(maxLevel / full);
    if (txtCurrent) txtCurrent->text = engine::Format("{0}", currentLevel);
    if (txtMax) txtMax->text = engine::Format("{0}", maxLevel);
}

}  // namespace game
