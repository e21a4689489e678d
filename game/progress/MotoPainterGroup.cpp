/*
 * Finds painters by bike index; the range check sits in PainterAt, so an invalid selection gives
 * null, which callers must test for.
 */
#include "game/progress/MotoPainterGroup.h"

#include "game/ride/run/GameStateManager.h"

namespace game {

MenuMotorPainter* MotoPainterGroup::PainterAt(int index) const {
    if (index < 0 || index >= static_cast<int>(painters.size())) return nullptr;
    return painters[static_cast<std::size_t>(index)];
}

MenuMotorPainter* MotoPainterGroup::ActivePainter() const { return PainterAt(GameStateManager::selectedMotorIndex); }

}  // namespace game
