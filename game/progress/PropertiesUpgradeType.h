#pragma once

namespace game {

// What the garage's one action button buys or applies.
enum class PropertiesUpgradeType { UpgradePower = 0, UpgradeHandling = 1, UpgradeBraking = 2, Paint = 3, Glove = 4, Decal = 5 };

}  // namespace game
