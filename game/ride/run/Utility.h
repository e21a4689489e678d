#pragma once
#include <string>

namespace game {

class Utility {
public:
    // ---- Run: unit conversion, scene choice, pause and resume, small number formats ----
    static float KmhToMph(float v) { return v * 0.621371f; }
    static float KmToMiles(float v) { return v * 0.621371f; }
    // Picks one of the riding scenes and sets the time of day to match it.
    static std::string SelectScene();
    static bool IsRidingScene(const std::string& scene);
    // Sets the time of day of the riding scene `scene` ("map3Night" is the night one); false,
    // changing nothing, for a name that is not a riding scene.
    static bool UseScene(const std::string& scene);
    // The time scale stays just above 0 so that nothing divides by it.
    static void PauseGame(bool fadeOutMusic = false);
    static void ResumeGame(bool unPauseAud = true);
    static bool IsGamePaused();
    // In gold: 1, 3, 5, … by continues already used in this run.
    static int GetContinuePrice();
    static std::string IntToStr(int v);
    static std::string SecondsToStr(int seconds);
    // ---- end of run ----

    // ---- Progression: level curve, experience of a run, rewards and spending ----
    // Experience needed to leave `level`: (level × 480 + 1250) × level + 3600.
    static int CalculateExpToNextLevel(int level);
    // Career missions after the 43rd are worth far more: m = index + 1, or index + 43 from 43 on.
    static int CalculateExpRewardForMission(int missionIndex);
    static int CalculateLevelAwardGold(int lvl);
    static int CalculateLevelAwardCash(int lvl);
    // A run earns 0.4 experience per score point; a career mission completed for the first time
    // earns the mission's reward instead.
    static int CalculateRunExperience(float score, bool completedNewMission, int missionIndex);
    // Adds a run's experience to the player's; a run raises at most one level, and the carried
    // remainder is capped at 80 % of the new level's need. True when the level rose.
    static bool AddRunExperience(int earned);
    // A spend happens only when the total covers the price; the caller saves.
    static bool TrySpendCash(int price);
    static bool TrySpendGold(int price);
    // ---- end of progression ----
};

}  // namespace game
