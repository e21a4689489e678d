#pragma once
#include <string>

#include "game/progress/UpgradeType.h"

namespace game {

// Game-action events, sent without parameters. `modePos` is the run's mode position: the mode
// name, in a career run followed by "_" and the mission index (ConstValue::GetGameModePos).
class GameTracking {
public:
    // A garage tab switched on; the bike tab sends nothing.
    static void ClickToggleUpgrade(UpgradeType tab);
    static void PlayerBuyMoto(const std::string& bikeName);
    // `upgrade` is "Power", "Handling" or "Braking".
    static void PlayerUpgradeMoto(const std::string& bikeName, const std::string& upgrade);
    // Play pressed on the mode selection.
    static void PlayerPlayMode(const std::string& modePos, const std::string& bikeName);
    static void PlayerLose(const std::string& modePos);
    static void PlayerVictoryMission(int missionNumber);
    static void PlayerRestartInGame(const std::string& modePos);
    static void PlayerRestartGameOver(const std::string& modePos);
    static void PlayerContinueByGem(const std::string& modePos);
    // Paint colours as components 0..1.
    static void PlayerBuyColor(const std::string& bikeName, float r, float g, float b, float a);
    static void PlayerApplyColor(const std::string& bikeName, float r, float g, float b, float a);
    static void PlayerBuyDecal(const std::string& bikeName, int decal);
    static void PlayerApplyDecal(const std::string& bikeName, int decal);
    static void PlayerBuyGlove(int glove);
    static void PlayerApplyGlove(int glove);

    // "RGBA(r, g, b, a)", each component with three decimals.
    static std::string ColorText(float r, float g, float b, float a);
};

}  // namespace game
