/*
 * Two kinds of text label are built here: the name of an ad placement and the tag of the current
 * run.
 */
#include "game/ride/run/ConstValue.h"

#include "game/modes/MissionManager.h"
#include "game/ride/run/GameStateManager.h"

namespace game {

// The strings repeat the enumerator names by hand, so a new or renamed placement needs its case
// here as well.
std::string ConstValue::ToString(PositionAds p) {
    switch (p) {
        case PositionAds::continue_: return "continue_";
        case PositionAds::gameOver_x3_: return "gameOver_x3_";
        case PositionAds::start_mode: return "start_mode";
        case PositionAds::unlock_moto: return "unlock_moto";
        case PositionAds::game_over: return "game_over";
        case PositionAds::click_toggle_garage: return "click_toggle_garage";
        case PositionAds::click_toggle_item_upgrade: return "click_toggle_item_upgrade";
        case PositionAds::click_toggle_item_decal: return "click_toggle_item_decal";
        case PositionAds::click_toggle_item_paint: return "click_toggle_item_paint";
        case PositionAds::click_toggle_item_glove: return "click_toggle_item_glove";
        case PositionAds::click_setting_param: return "click_setting_param";
        case PositionAds::unlock_moto_complete: return "unlock_moto_complete";
        case PositionAds::click_choice_modePlay: return "click_choice_modePlay";
        case PositionAds::click_continue_btnGroup: return "click_continue_btnGroup";
        case PositionAds::click_open_setting: return "click_open_setting";
        case PositionAds::free_gem: return "free_gem";
        case PositionAds::free_cash: return "free_cash";
        case PositionAds::crash: return "crash";
    }
    // Reached only by a value without a case above, which then goes out as its number: 25 gives
    // "25".
    return std::to_string(static_cast<int>(p));
}

std::string ConstValue::GetGameModePos() {
    // The namespace has to be written out, because inside this class a plain ToString finds the
    // member for ad placements and not the one for game modes.
    std::string tag = game::ToString(GameStateManager::gameMode);
    // Mission index 3 appends "_3"; the other modes keep the bare mode name.
    if (GameStateManager::gameMode == GameMode::Career) tag += "_" + std::to_string(MissionManager::GetMissionIndex());
    return tag;
}

}  // namespace game
