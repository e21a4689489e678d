/*
 * Puts the text for a label's key into the text component beside it; refreshing all labels repeats
 * this for each one found.
 */
#include "game/menus/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/menus/LanguageHelper.h"

namespace game {

void LocalizedText::Refresh() {
    if (auto* text = gameObject()->GetComponent<engine::Text>()) text->text = LanguageHelper::GetTextFromKey(key);
}

void LocalizedText::RefreshAll() {
    for (LocalizedText* t : engine::GameObject::FindObjectsOfType<LocalizedText>(true)) t->Refresh();
}

}  // namespace game
