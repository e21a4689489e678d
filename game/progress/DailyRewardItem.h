#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/progress/DailyRewardDataConfig.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// One day of the daily reward panel: its number, what it gives, and marks for a day already
// collected, not yet reached, or the one to claim now.
class DailyRewardItem : public engine::Component {
public:
    engine::Image* icon = nullptr;
    engine::Text* txtDescription = nullptr;
    engine::Text* txtDay = nullptr;
    engine::GameObject* collectedMark = nullptr;
    engine::GameObject* lockedShade = nullptr;
    engine::GameObject* claimFrame = nullptr;
    bool isInit = false;

    // The marks every time; the day, icon and description the first time only.
    void Load(const DailyRewardItemConfig& data);
    void SetClaimable(bool claimable);

    static std::string LoadIconMoto(int id);
    static std::string LoadIconGold(bool isHigh);
};

}  // namespace game
