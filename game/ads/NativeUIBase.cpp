/*
 * Puts text and pictures on an element's object; when the label or image component is missing, the
 * call does nothing.
 */
#include "game/ads/NativeUIBase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void NativeUIBase::SetText(const std::string& text) {
    if (auto* label = gameObject()->GetComponentInChildren<engine::Text>(true)) label->text = text;
}

// Looks only on the element itself, while SetText also searches its children.
void NativeUIBase::SetSprite(const std::string& sprite) {
    if (auto* image = GetComponent<engine::Image>()) image->sprite = sprite;
}

}  // namespace game
