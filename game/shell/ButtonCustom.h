#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One candidate next button of an onboarding step: the configuration picks the button by its
// type and position and may restyle it.
class ButtonCustom : public engine::Component {
public:
    enum class ButtonType { ScreenButton = 0, TextOnly = 1, WithImage = 2 };
    enum class ButtonPosition { Center = 0, TopRight = 1, TopLeft = 2, BottomRight = 3, BottomLeft = 4, Bottom = 5 };

    ButtonType type = ButtonType::TextOnly;
    ButtonPosition pos = ButtonPosition::Bottom;

    // Each applies its value unless it is "none". A colour that does not parse is opaque black.
    void CustomButtonColor(const std::string& html);
    void CustomTxt(const std::string& text);
    void CustomTxtColor(const std::string& html);

    engine::Image* background();
    engine::Text* text();

private:
    engine::Image* background_ = nullptr;
    engine::Text* text_ = nullptr;
};

}  // namespace game
