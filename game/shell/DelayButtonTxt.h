#pragma once
#include "game/shell/ButtonCustom.h"

namespace engine {
class Text;
}

namespace game {

// The countdown label that stands where a next button of the intro will appear.
struct DelayButtonTxt {
    engine::Text* tmp = nullptr;
    ButtonCustom::ButtonPosition pos = ButtonCustom::ButtonPosition::Bottom;
};

}  // namespace game
