/*
 * Polls the selection version on each Update and looks the string up again only when it differs
 * from the one last shown.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/data/LocalizationSettings.h"
#include "engine/ui/Text.h"

namespace engine {

void LocalizedText::Refresh() {
    shownVersion_ = LocalizationSettings::SelectionVersion();
    if (Text* label = gameObject()->GetComponent<Text>()) label->text = LocalizationSettings::GetLocalizedString(table, key);
}

void LocalizedText::Update() {
    if (shownVersion_ != LocalizationSettings::SelectionVersion()) Refresh();
}

}  // namespace engine
