#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace game {

class MenuMotorPainter;

// The garage bikes' painters in catalogue order; the active one is the selected bike's.
class MotoPainterGroup : public engine::Component {
public:
    std::vector<MenuMotorPainter*> painters;

    // Null when the selection names no bike of the garage.
    MenuMotorPainter* ActivePainter() const;
    MenuMotorPainter* PainterAt(int index) const;
};

}  // namespace game
