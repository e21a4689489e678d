#pragma once

namespace game {

// The garage tabs. Their numeric values are stored: never renumber.
enum class UpgradeType { UpgradePower = 0, Paint = 1, Glove = 2, Decal = 3, Moto = 4, None = 5 };

// Member names as the analytics events spell them.
constexpr const char* ToString(UpgradeType type) {
    switch (type) {
        case UpgradeType::UpgradePower: return "UpgradePower";
        case UpgradeType::Paint: return "Paint";
        case UpgradeType::Glove: return "Glove";
        case UpgradeType::Decal: return "Decal";
        case UpgradeType::Moto: return "Moto";
        case UpgradeType::None: return "None";
    }
    return "";
}

}  // namespace game
