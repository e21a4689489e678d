/*
 * Works out level needs and rewards, books a run's experience and spends the two currencies. The
 * larger formulas are computed in 64 bits and narrowed once at the end, so no step overflows a
 * signed int on the way. Booking changes PlayerStats directly, while spending goes through
 * PlayerDataPref.
 */
#include <algorithm>
#include <cstdint>

#include "game/progress/PlayerDataPref.h"
#include "game/progress/PlayerStats.h"
#include "game/ride/run/Utility.h"

namespace game {

namespace {

// The formulas are 32-bit: results wrap as the stored integers would.
int Wrap(std::int64_t v) { return static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v))); }

}  // namespace

int Utility::CalculateExpToNextLevel(int level) {
    const std::int64_t l = level;
    // Level 1 needs 1730 + 3600 = 5330, level 2 needs 2210 × 2 + 3600 = 8020.
    return Wrap((l * 480 + 1250) * l + 3600);
}

int Utility::CalculateExpRewardForMission(int missionIndex) {
    // Index 42 gives m = 43 and a reward of 234550; index 43 jumps to m = 86 and 834400.
    const std::int64_t m = missionIndex < 43 ? std::int64_t{missionIndex} + 1 : std::int64_t{missionIndex} + 43;
    return Wrap((m * 100 + 1050) * m + 4500);
}

int Utility::CalculateLevelAwardGold(int lvl) { return lvl / 3 + 1; }

int Utility::CalculateLevelAwardCash(int lvl) { return Wrap(std::int64_t{lvl} * 100); }

int Utility::CalculateRunExperience(float score, bool completedNewMission, int missionIndex) {
    if (completedNewMission) return CalculateExpRewardForMission(missionIndex);
    const float earned = score * 0.4f;
    // Out-of-range scores saturate instead of overflowing the conversion.
    return static_cast<int>(std::clamp(earned, -2147483520.0f, 2147483520.0f));
}

bool Utility::AddRunExperience(int earned) {
    const std::int64_t need = CalculateExpToNextLevel(PlayerStats::level);
    const std::int64_t total = std::int64_t{PlayerStats::experience} + earned;
    if (total < need) {
        PlayerStats::experience = Wrap(total);
        return false;
    }
    PlayerStats::level += 1;
    // The cap uses the level just reached, so the level must rise first. From level 1 a total of
    // 20000 leaves 14670 above the need of 5330, cut to 8020 × 4 / 5 = 6416. The inner max keeps
    // the upper bound from falling below 0, which std::clamp does not allow.
    const std::int64_t cap = std::int64_t{CalculateExpToNextLevel(PlayerStats::level)} * 4 / 5;
    PlayerStats::experience = Wrap(std::clamp<std::int64_t>(total - need, 0, std::max<std::int64_t>(cap, 0)));
    return true;
}

bool Utility::TrySpendCash(int price) {
    const int total = PlayerDataPref::totalCash();
    if (total < price) return false;
    PlayerDataPref::SetTotalCash(total - price);
    return true;
}

bool Utility::TrySpendGold(int price) {
    const int total = PlayerDataPref::totalGem();
    if (total < price) return false;
    PlayerDataPref::SetTotalGem(total - price);
    return true;
}

}  // namespace game
