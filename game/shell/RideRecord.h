#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/ride/run/RideTypes.h"
#include "game/shell/HeadlessRide.h"

namespace game {

class GameManager;

// Follows one ride frame by frame and sums it up as a headless ride prints it: the seconds
// ridden until it ended (a game-over screen, or a stop past the HUD's revive), why it ended,
// and the run's figures as they stood then. The figures are kept as the ride goes, so the
// summary still reads after its scene is gone.
class RideRecord {
public:
    RideRecord(GameMode mode, std::uint32_t seed);

    // After each frame, with the frame's seconds: nothing happens until a ride is loaded.
    void AfterFrame(float seconds);
    bool ended() const { return summary_.ended; }
    HeadlessRideSummary Summary() const;

private:
    void Keep(const GameManager& run);

    HeadlessRideSummary summary_;
    engine::Ref<GameManager> run_;
    bool found_ = false;
    int crashesBefore_ = 0;
    float finishedFor_ = 0;
    double ridden_ = 0;
};

}  // namespace game
