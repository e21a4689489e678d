#pragma once
#include <string>

namespace game {

// The menu's pictures, drawn by code once per process into the sprite library: the currency
// icons (and the sheets texts place them from: "RewardIcons" 0 gold, 1 cash; "CashIcons" 0
// cash), the gear, the ride's pause sign, the four steering pictures (by steering type), the pictures of the modes
// ("mode_endless", "mode_timetrial", "mode_relax") and the backdrop.
class UiIcons {
public:
    static inline const std::string kCash = "icon_cash";
    static inline const std::string kGold = "icon_gold";
    static inline const std::string kGear = "icon_gear";
    static inline const std::string kPause = "icon_pause";
    static inline const std::string kBackdrop = "menu_backdrop";
    static inline const std::string kRewardSheet = "RewardIcons";
    static inline const std::string kCashSheet = "CashIcons";

    static void Ensure();
    // "steer_tilt", "steer_buttons", "steer_handlebar", "steer_gamepad".
    static const std::string& SteeringPicture(int steeringType);
};

}  // namespace game
