/*
 * Restyles a button from configuration strings. Each setter ignores "none", then finds its target
 * through background() or text() and changes nothing if that component is absent.
 */
#include "game/shell/ButtonCustom.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/ColorUtility.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr const char* kKeep = "none";

engine::Color ParseOrBlack(const std::string& html) {
    engine::Color c;
    if (!engine::ColorUtility::TryParseHtmlString(html, c)) c = {0, 0, 0, 1};
    return c;
}

}  // namespace

engine::Image* ButtonCustom::background() {
    if (!background_) background_ = gameObject()->GetComponent<engine::Image>();
    return background_;
}

engine::Text* ButtonCustom::text() {
    // The label is the Text on the first child. Only a found one is cached, so a miss is looked up
    // again at the next call.
    if (!text_ && transform()->childCount() > 0) text_ = transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>();
    return text_;
}

void ButtonCustom::CustomButtonColor(const std::string& html) {
    // Other types keep their image colour whatever the configuration says.
    if (html == kKeep || type != ButtonType::WithImage) return;
    if (engine::Image* image = background()) image->color = ParseOrBlack(html);
}

void ButtonCustom::CustomTxt(const std::string& value) {
    if (value == kKeep) return;
    if (engine::Text* label = text()) label->text = value;
}

void ButtonCustom::CustomTxtColor(const std::string& html) {
    if (html == kKeep) return;
    if (engine::Text* label = text()) label->color = ParseOrBlack(html);
}

}  // namespace game
