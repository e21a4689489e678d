/*
 * Writes the dictionary text of a label's key into the Text on the same game object; a label
 * without a Text is passed over.
 */
#include "game/menus/DictionaryText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/menus/LanguageHelper.h"

namespace game {

void DictionaryText::Refresh() {
    if (auto* text = gameObject()->GetComponent<engine::Text>()) text->text = LanguageHelper::GetTextFromKey(key);
}

void DictionaryText::RefreshAll() {
    for (DictionaryText* t : engine::GameObject::FindObjectsOfType<DictionaryText>(true)) t->Refresh();
}

}  // namespace game
