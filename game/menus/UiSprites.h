#pragma once
#include <string>

namespace game {

// Names of the menu's sprites and of the sheets its texts' <sprite=0> tags index. The currency
// icons and their sheets are the header's (UiIcons); the garage's art (IconArt) draws the rest.
struct UiSprites {
    static inline const std::string kCash = "icon_cash";
    static inline const std::string kGold = "icon_gold";
    static inline const std::string kAd = "Icon_Ad";
    static inline const std::string kStar = "Icon_Star";
    static inline const std::string kLock = "Icon_Lock";
    static inline const std::string kSwatch = "Icon_Swatch";  // a white disc, tinted by its image
    static inline const std::string kLowGold = "Art/low_gold";
    static inline const std::string kHighGold = "Art/high_gold";
    // Sheets whose sprite 0 is the cash icon, the gold icon (the reward sheet, cash is its 1),
    // the ad icon.
    static inline const std::string kCashSheet = "CashIcons";
    static inline const std::string kGoldSheet = "RewardIcons";
    static inline const std::string kAdSheet = "AdIcons";

    static std::string Glove(int index) { return "Glove_" + std::to_string(index); }
    static std::string Decal(int index) { return "Decal_" + std::to_string(index); }
    // The icon a catalogue entry names: "Art/MotoIcon/Icon_Moto_" + its id.
    static std::string MotoIcon(int uniqueId) { return "Art/MotoIcon/Icon_Moto_" + std::to_string(uniqueId); }
};

}  // namespace game
