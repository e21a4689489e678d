#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

enum class FeatureType { Unlocked = 0, Purchased = 1, Claim = 2 };

// The popup that announces a bike unlocked by a level, bought, or claimed as a reward.
class UnlockFeaturePopup : public engine::Component {
public:
    engine::Image* icon = nullptr;
    engine::Text* txtContent = nullptr;

    void Moto(FeatureType type, const std::string& iconSprite, const std::string& itemName, int level);
    static std::string GetTextContent(FeatureType type, const std::string& motoName, int level);
};

}  // namespace game
