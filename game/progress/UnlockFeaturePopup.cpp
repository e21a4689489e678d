/*
 * Fills the popup with an icon and a sentence chosen by how the bike was obtained. The wording is
 * built in a static method that touches no widgets, so it can be had without a popup.
 */
#include "game/progress/UnlockFeaturePopup.h"

#include "engine/data/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void UnlockFeaturePopup::Moto(FeatureType type, const std::string& iconSprite, const std::string& itemName, int level) {
    if (icon) icon->sprite = iconSprite;
    if (txtContent) txtContent->text = GetTextContent(type, itemName, level);
}

// The level appears only in the Unlocked text; the other two cases ignore it.
std::string UnlockFeaturePopup::GetTextContent(FeatureType type, const std::string& motoName, int level) {
    switch (type) {
        case FeatureType::Unlocked:
            return engine::Format(
                "Congratulations! You have leveled up to Level {0} and unlocked a new moto: {1}. Purchase it to enjoy "
                "your new ride!",
                level, motoName);
        case FeatureType::Purchased:
            return "Purchase Successful! You have bought a new moto: " + motoName + ". Take it for a spin!";
        case FeatureType::Claim:
            return "Congratulations! You have received a new reward: " + motoName + ". Take it for a spin!";
    }
    // Reached only by a value outside the three cases, which leaves the content blank.
    return "";
}

}  // namespace game
