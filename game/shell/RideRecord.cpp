/*
 * Samples a run into a summary once per frame. The AfterFrame call that finds a GameManager only
 * takes the starting values; later calls add their seconds, copy the figures through Keep and time
 * how long the state stays Finished.
 */
#include "game/shell/RideRecord.h"

#include "game/modes/UIController.h"
#include "game/progress/MotorManager.h"
#include "game/progress/PlayerStats.h"
#include "game/ride/bike/MotorMover.h"
#include "game/ride/run/GameManager.h"
#include "game/ride/run/GameStateManager.h"

namespace game {

namespace {
// Why the run stopped, read the moment it did.
std::string EndReason(const GameManager& gm) {
    // The order decides: a crash in the frame the time runs out counts as "crash".
    if (gm.motorMover && gm.motorMover->isCrashed) return "crash";
    if (gm.isMissionCompleted) return "mission";
    const GameMode mode = GameStateManager::gameMode;
    if ((mode == GameMode::Career || mode == GameMode::TimeTrial) && gm.timeLeft <= 0) return "time";
    return "idle";
}
}  // namespace

RideRecord::RideRecord(GameMode mode, std::uint32_t seed) {
    summary_.mode = ToString(mode);
    summary_.seed = seed;
}

void RideRecord::AfterFrame(float seconds) {
    if (summary_.ended) return;
    GameManager* run = run_.get();
    if (!run) {
        if (found_) return;  // the ride's scene is gone: its figures stand as they were
        run = engine::GameObject::FindObjectOfType<GameManager>();
        if (!run) return;
        run_ = run;
        found_ = true;
        crashesBefore_ = PlayerStats::lifetimeCrashes;
        summary_.bike = MotorManager::Instance()->GetCurrentMotoDataIndex().newName;
        return;  // the frame that built the ride is not ridden
    }
    ridden_ += seconds;
    Keep(*run);
    if (GameStateManager::gameState != GameState::Finished) {
        finishedFor_ = 0;
        return;
    }
    // Read on the first frame of a stop only. A revive puts the timer back to 0, so the next stop
    // gets a reason of its own.
    if (finishedFor_ == 0) summary_.endReason = EndReason(*run);
    finishedFor_ += seconds;
    const auto* hud = engine::GameObject::FindObjectOfType<UIController>();
    summary_.ended = finishedFor_ >= HeadlessRide::kEndedAfter || (hud && hud->isPanelGameOverActive);
}

void RideRecord::Keep(const GameManager& run) {
    summary_.seconds = static_cast<float>(ridden_);
    summary_.score = run.score;
    summary_.distanceMeters = run.distanceInMeters;
    summary_.topSpeedKmh = run.maxSpeedAchieved;
    summary_.closeCalls = run.overtakeCount;
    summary_.maxCombo = run.maxCombo;
    // The counter runs across rides: 12 at the start and 14 now gives 2.
    summary_.crashes = PlayerStats::lifetimeCrashes - crashesBefore_;
    summary_.wheelieSeconds = run.totalWheelieTimer;
    summary_.oncomingSeconds = run.totalOpposingLaneTimer;
}

HeadlessRideSummary RideRecord::Summary() const {
    HeadlessRideSummary out = summary_;
    // A stop that may still be revived has a reason noted already; it is held back until the ride
    // has ended.
    if (!out.ended) out.endReason.clear();
    return out;
}

}  // namespace game
