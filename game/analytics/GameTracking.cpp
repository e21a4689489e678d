/*
 * Builds event names by joining a fixed prefix with the text of the arguments, and passes each
 * name to FirebaseEvent::LogEvent. The bike, mode, colour or item is part of the name itself, so
 * each different value is counted as a different event. No state is kept here, so the calls depend
 * on no order among themselves.
 */
#include "game/analytics/GameTracking.h"

#include "engine/data/NumberFormat.h"
#include "game/analytics/FirebaseEvent.h"

namespace game {

void GameTracking::ClickToggleUpgrade(UpgradeType tab) {
    if (tab != UpgradeType::Moto) FirebaseEvent::LogEvent(std::string("Player_Click_Toggle_") + ToString(tab));
}

void GameTracking::PlayerBuyMoto(const std::string& bikeName) { FirebaseEvent::LogEvent("Player_BuyMoto_" + bikeName); }

void GameTracking::PlayerUpgradeMoto(const std::string& bikeName, const std::string& upgrade) {
    FirebaseEvent::LogEvent("Player_Upgrade_" + upgrade + "_" + bikeName);
}

// With modePos "M_3" and bike "B" the name is "Player_PlayMode_M_3_by_B".
void GameTracking::PlayerPlayMode(const std::string& modePos, const std::string& bikeName) {
    FirebaseEvent::LogEvent("Player_PlayMode_" + modePos + "_by_" + bikeName);
}

void GameTracking::PlayerLose(const std::string& modePos) { FirebaseEvent::LogEvent("Player_Lose_" + modePos); }

// Takes the bare number, not a mode position, and writes it without any offset: 3 gives
// "Player_Victory_mission_3".
void GameTracking::PlayerVictoryMission(int missionNumber) {
    FirebaseEvent::LogEvent("Player_Victory_mission_" + std::to_string(missionNumber));
}

void GameTracking::PlayerRestartInGame(const std::string& modePos) {
    FirebaseEvent::LogEvent("Player_RestartInGame_" + modePos);
}

void GameTracking::PlayerRestartGameOver(const std::string& modePos) {
    FirebaseEvent::LogEvent("Player_RestartGameOver_" + modePos);
}

void GameTracking::PlayerContinueByGem(const std::string& modePos) {
    FirebaseEvent::LogEvent("Player_continue_by_gem_" + modePos);
}

// F3 fixes the number of decimals, so 1, 0.5, 0, 1 gives "RGBA(1.000, 0.500, 0.000, 1.000)".
// Colours that differ only beyond the third decimal can share one text, and therefore one event
// name.
std::string GameTracking::ColorText(float r, float g, float b, float a) {
    return engine::Format("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", r, g, b, a);
}

void GameTracking::PlayerBuyColor(const std::string& bikeName, float r, float g, float b, float a) {
    FirebaseEvent::LogEvent("Player_buy_color_" + bikeName + "_" + ColorText(r, g, b, a));
}

void GameTracking::PlayerApplyColor(const std::string& bikeName, float r, float g, float b, float a) {
    FirebaseEvent::LogEvent("Player_apply_color_" + bikeName + "_" + ColorText(r, g, b, a));
}

// The decal is identified by its number, as in "Player_buy_decal_B_4" for bike "B" and decal 4.
void GameTracking::PlayerBuyDecal(const std::string& bikeName, int decal) {
    FirebaseEvent::LogEvent("Player_buy_decal_" + bikeName + "_" + std::to_string(decal));
}

void GameTracking::PlayerApplyDecal(const std::string& bikeName, int decal) {
    FirebaseEvent::LogEvent("Player_apply_decal_" + bikeName + "_" + std::to_string(decal));
}

void GameTracking::PlayerBuyGlove(int glove) { FirebaseEvent::LogEvent("Player_buy_glove_" + std::to_string(glove)); }

void GameTracking::PlayerApplyGlove(int glove) {
    FirebaseEvent::LogEvent("Player_aplly_glove_" + std::to_string(glove));
}

}  // namespace game
