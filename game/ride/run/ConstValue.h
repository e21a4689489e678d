#pragma once
#include <string>

namespace game {

class ConstValue {
public:
    // The member names are the ad placement names, trailing underscores included.
    enum class PositionAds {
        continue_ = 1,
        gameOver_x3_ = 2,
        start_mode = 3,
        unlock_moto = 4,
        game_over = 5,
        click_toggle_garage = 6,
        click_toggle_item_upgrade = 7,
        click_toggle_item_decal = 8,
        click_toggle_item_paint = 9,
        click_toggle_item_glove = 10,
        click_setting_param = 11,
        unlock_moto_complete = 12,
        click_choice_modePlay = 13,
        click_continue_btnGroup = 14,
        click_open_setting = 15,
        free_gem = 16,
        free_cash = 17,
        crash = 18,
    };

    static std::string ToString(PositionAds p);
    // Analytics tag of the current run: the mode name, in Career followed by "_" and the mission index.
    static std::string GetGameModePos();
};

}  // namespace game
