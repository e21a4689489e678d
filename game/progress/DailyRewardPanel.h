#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/progress/DailyRewardDataConfig.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class DailyRewardItem;
class MenuScreen;

// The daily reward: a calendar of one reward per day of play, opened by itself on the first menu
// visit of each calendar day. The player claims the oldest day reached and not yet collected.
class DailyRewardPanel : public engine::Component {
public:
    static inline const std::string KEY = "DAILY_REWARD";

    DailyRewardDataConfig defaultConfig;  // the authored calendar until Init replaces it
    std::vector<DailyRewardItem*> items;  // slot i shows day i
    engine::Button* btnClaim = nullptr;
    engine::Button* btnClose = nullptr;
    engine::GameObject* content = nullptr;
    MenuScreen* screen = nullptr;  // the popup it shows in (its own object when none)
    DailyRewardItem* currentItem = nullptr;

    void Init();
    // The stored calendar; without one the authored calendar, stored at once. A stored calendar
    // that cannot be read is logged and the authored one is used.
    DailyRewardDataConfig LoadData() const;
    // Once a day: the calendar advances one day and the panel opens.
    void CheckShow();
    void Show();
    void Hide();
    bool IsShown() const;
    void LoadItem();
    void CheckUnlock();
    void SaveData();
    void BtnClaim_OnClick();
    void BtnClose_OnClick() { Hide(); }

private:
    void Claim();
    bool claiming_ = false;
};

}  // namespace game
