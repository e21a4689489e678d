/*
 * Exercises a run from set-up to game over: clock, scoring, close calls, missions and end
 * conditions. Most tests start a ride, overwrite public fields such as speed, combo or time left,
 * advance a few fixed steps of 0.02 s, and read the result from the game manager and from a
 * recording UI that counts calls and keeps texts. Order matters: a step scores the speed it finds
 * before the bike's own frame changes it, so speed is set again before each step that depends on
 * it. Mode, state, road and counters are static, so tests set them before the ride or between
 * steps. Two longer tests ride for real, without forced speeds.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/data/LogCapture.h"
#include "game/progress/MotorManager.h"
#include "game/ride/bike/BikeTemplate.h"
#include "game/ride/run/Utility.h"
#include "game/ride/run/RideFixture.h"

namespace game::testing {
namespace {

// Bike speed units per km/h: 180 km/h is a curSpeed of 72.
constexpr float kKmh = 0.4f;

class RunController : public RideTest {
protected:
    // Mission indices count from zero, so index 4 is mission 5. The index is passed in every mode,
    // though the road, for one, is taken from the mission only in Career.
    void Ride(GameMode mode, int missionIndex = 0) {
        RideSetup setup;
        setup.mode = mode;
        setup.missionIndex = missionIndex;
        StartRide(setup);
    }
    // The speed the next physics step scores (the step runs before the bike's frame).
    void Speed(float kmh) { bike->curSpeed = kmh * kKmh; }
    // Moves the remembered position together with the transform, so that the jump leaves no gap
    // between the two.
    void PlaceBikeAt(float z) {
        bike->transform()->SetPosition({bike->GetPosX(), 0, z});
        bike->lastLocalPos = bike->transform()->localPosition();
    }
};

// --- Set-up

TEST_F(RunController, SetUpBuildsTheBikeAndResetsTheRun) {
    // The statics are filled with leftovers of an earlier run first, so the checks below show a
    // reset and not mere defaults. Logging is on only around the set-up, because the switch is
    // static and would carry over into later tests.
    engine::Debug::enabled = true;
    LogCapture log;
    GameStateManager::usedLifeCount = 2;
    GameStateManager::gameState = GameState::Finished;
    PlayerStats::extraLifeCount = 2;
    Globals::gamesPlayed = 4;
    Ride(GameMode::Endless);
    engine::Debug::enabled = false;

    EXPECT_TRUE(log.Contains(LogCapture::Level::Info, "start_mode"));
    ASSERT_NE(bike, nullptr);
    EXPECT_EQ(bike->gameObject()->tag(), "Motor");
    EXPECT_NEAR(bike->GetPosX(), 1.48092f, 1e-5);
    EXPECT_EQ(bike->GetSpeedKmh(), 20);
    EXPECT_EQ(GameStateManager::gameState, GameState::Running);
    EXPECT_EQ(GameStateManager::usedLifeCount, 0);
    EXPECT_EQ(Utility::GetContinuePrice(), 1);
    // The bike's own lives plus the two extra ones the player holds. The extra lives add to the
    // total, while the used count starts again from zero.
    EXPECT_EQ(GameStateManager::lifeCount, MotorManager::Instance()->GetCurrentMotoDataIndex().lifeCount + 2);
    EXPECT_EQ(Globals::gamesPlayed, 5);
    EXPECT_EQ(PlayerStats::gamesPlayedAfterLastAd, 1);
    EXPECT_TRUE(gm->isOnFirstCountdown);
    EXPECT_FLOAT_EQ(gm->timeLeft, 100);
    // No crash speed is stored yet; -1 cannot be mistaken for a real speed.
    EXPECT_EQ(gm->speedOnCrash, -1);
}

TEST_F(RunController, LeftHandTrafficStartsOnTheOtherSide) {
    Globals::driveOnLeft = true;
    Ride(GameMode::Relax);
    EXPECT_NEAR(bike->GetPosX(), -1.48092f, 1e-5);
}

// A scene component that reads the bike's top speed when it starts, as the traffic does.
class TopSpeedAtStart : public engine::Component {
public:
    // Stays -1 if Start never runs, which no top speed can match.
    float seen = -1;
    void Start() override { seen = GameManager::Instance()->motorMover->GetMaxSpeedKmh(); }
};

TEST_F(RunController, TheBikeTakesTheSelectedCatalogueRecordBeforeTheSceneStarts) {
    // Created before the ride starts, so its Start runs with the rest of the scene. It would read
    // a wrong top speed if the catalogue record were applied any later.
    TopSpeedAtStart* probe = engine::GameObject::Create("probe")->AddComponent<TopSpeedAtStart>();
    RideSetup setup;
    setup.bikeIndex = 2;
    StartRide(setup);
    const MotorProperties& record = MotorManager::Instance()->motorProperties[2];
    EXPECT_EQ(bike->gameObject()->name(), record.modelName);
    // Top speed follows from the record's power: a powerBase of 100 would give 100 * 0.9 + 84 =
    // 174 km/h.
    EXPECT_NEAR(bike->GetMaxSpeedKmh(), record.powerBase * 0.9f + 84, 1e-3);
    EXPECT_FLOAT_EQ(probe->seen, bike->GetMaxSpeedKmh());
    // Its ride template set the body before it woke.
    const nlohmann::json ride = engine::Assets::LoadJson(BikeTemplate::kFolder + record.modelName);
    EXPECT_FLOAT_EQ(bike->GetHalfWidth(), ride["halfWidth"].get<float>());
    EXPECT_FLOAT_EQ(bike->GetFrontLength(), ride["frontLength"].get<float>());
    EXPECT_FLOAT_EQ(bike->quarterWidth, bike->halfWidth * 0.5f);
    EXPECT_EQ(bike->GearRatio.size(), ride["GearRatio"].size());
}

TEST_F(RunController, CareerSetUpTakesTheMissionsClockCheckpointsAndRoad) {
    Ride(GameMode::Career, 0);  // mission 1: City, one way, 3 km in 40 s, checkpoints +30 s
    EXPECT_FLOAT_EQ(gm->timeLeft, 40);
    // Checkpoints fall on each full kilometre short of the finish, so a 3 km mission has two and
    // none on the line itself.
    EXPECT_EQ(gm->checkPointZList, (std::vector<float>{1000, 2000}));
    EXPECT_EQ(gm->checkPointPassedList, (std::vector<bool>{false, false}));
    EXPECT_EQ(GameStateManager::location, Location::City);
    EXPECT_EQ(GameStateManager::difficultyMode, DifficultyMode::OneWay);
    EXPECT_EQ(GameManager::TrafficSegmentName(), "City_OneWay");
    const TrafficSegment* road = TrafficManager::Instance()->GetTrafficSegment();
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->segmentName, "City_OneWay");  // the spawner was told
    EXPECT_FALSE(gm->isMissionAlreadyCompletedBefore);
}

TEST_F(RunController, OtherModesKeepTheLastMissionsRoad) {
    // Set before the ride, with values that mission 1 would replace by City and one way; that they
    // survive shows the mission is not applied outside Career.
    GameStateManager::location = Location::Winter;
    GameStateManager::difficultyMode = DifficultyMode::TwoWay;
    Ride(GameMode::TimeTrial, 0);
    EXPECT_EQ(GameStateManager::location, Location::Winter);
    EXPECT_TRUE(gm->checkPointZList.empty());
    // Only City has traffic of its own among the places tried here; Winter and Desert share the
    // Generic set. The name is worked out from the statics on each call, so no new ride is needed
    // below.
    EXPECT_EQ(GameManager::TrafficSegmentName(), "Generic_TwoWay");
    GameStateManager::location = Location::City;
    EXPECT_EQ(GameManager::TrafficSegmentName(), "City_TwoWay");
    GameStateManager::difficultyMode = DifficultyMode::OneWay;
    GameStateManager::location = Location::Desert;
    EXPECT_EQ(GameManager::TrafficSegmentName(), "Generic_OneWay");
}

// --- Scoring

struct ScoreCase {
    // k is the factor on the cube of the speed and depends on the mode; multiplier combines the
    // boosts. A multiplier of 0 stands for a speed too low to score.
    GameMode mode;
    float kmh;
    bool opposite, wheeling;
    ScoreBoostState boost;
    float multiplier, k;
};

TEST_F(RunController, SpeedScoreByModeBoostAndSpeed) {
    // Score per step is multiplier * kmh^3 * k. Endless at 60 km/h: 216000 * 4e-7 = 0.0864. Time
    // trial at 120 km/h, wheeling on the opposite side: 1728000 * 7e-7 * 4 = 4.8384. Career keeps
    // a multiplier of 1 and no boost state even with both stunts going on.
    const ScoreCase cases[] = {
        {GameMode::Endless, 39, false, false, ScoreBoostState::None, 0, 4e-7f},
        {GameMode::Endless, 60, false, false, ScoreBoostState::None, 1.0f, 4e-7f},
        {GameMode::Endless, 120, false, false, ScoreBoostState::One, 1.4f, 4e-7f},
        {GameMode::Endless, 60, true, false, ScoreBoostState::One, 1.4f, 4e-7f},
        {GameMode::Endless, 120, true, false, ScoreBoostState::Two, 1.8f, 4e-7f},
        {GameMode::TimeTrial, 120, true, true, ScoreBoostState::Wheelie, 4.0f, 7e-7f},
        {GameMode::TimeTrial, 120, false, true, ScoreBoostState::Wheelie, 2.4f, 7e-7f},
        {GameMode::Relax, 90, false, true, ScoreBoostState::Wheelie, 1.4f, 7e-7f},
        {GameMode::Career, 120, true, true, ScoreBoostState::None, 1.0f, 7e-7f},
        {GameMode::Career, 30, true, false, ScoreBoostState::None, 0, 7e-7f},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.mode)) + " " + std::to_string(c.kmh));
        {
            engine::Engine fresh;  // one run per case
            RecordingUI* recorder;
            {
                // The batch closes before the first frame, so the input, the UI, the traffic and
                // the game mode are all in place by the time the run begins.
                engine::Engine::AwakeBatch batch;
                engine::GameObject::Create("InputController")->AddComponent<InputController>();
                recorder = engine::GameObject::Create("UIController")->AddComponent<RecordingUI>();
                AddIdleTraffic();
                GameStateManager::gameMode = c.mode;
                gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
            }
            // The first frame gets the run going; the bike's state is forced only afterwards, and
            // the score is read between the two frames so that the difference covers exactly one
            // step.
            fresh.Frame(kStep);
            bike = gm->motorMover;
            bike->isOnOppositeLane = c.opposite;
            bike->wheelieState = c.wheeling ? WheelieState::Wheeling : WheelieState::Charging;
            const float before = gm->score;
            Speed(c.kmh);
            fresh.Frame(kStep);
            EXPECT_EQ(gm->scoreBoostState, c.boost);
            EXPECT_NEAR(gm->score - before, c.multiplier * c.kmh * c.kmh * c.kmh * c.k, 1e-4);
            // The top speed is recorded only above 40 km/h, so the cases at 39 and 30 leave it at
            // 0.
            EXPECT_FLOAT_EQ(gm->maxSpeedAchieved, c.kmh > 40 ? c.kmh : 0);
            (void)recorder;
        }
    }
}

TEST_F(RunController, TimersOfWheelieHighSpeedAndOppositeLane) {
    GameStateManager::difficultyMode = DifficultyMode::TwoWay;
    Ride(GameMode::Endless);
    bike->wheelieState = WheelieState::Wheeling;
    bike->curWheelieCharge = 1;  // enough for the whole stretch
    bike->isOnOppositeLane = true;
    bike->transform()->SetPosition({-1.48092f, 0, 0});  // the oncoming lane keeps it so
    bike->lastLocalPos = bike->transform()->localPosition();
    // The bike's frame changes its speed after each step, so 160 is set again every time. Ten
    // steps of 0.02 s make the 0.2 s expected below.
    for (int i = 0; i < 10; ++i) {
        Speed(160);
        Steps(1);
    }
    EXPECT_NEAR(gm->totalWheelieTimer, 0.2f, 1e-5);
    EXPECT_NEAR(gm->catwalkerTimer, 0.2f, 1e-5);
    EXPECT_NEAR(gm->curHighSpeedTimer, 0.2f, 1e-5);
    EXPECT_NEAR(gm->curOpposingLaneTimer, 0.2f, 1e-5);
    EXPECT_NEAR(gm->gamePlayTime, 0.22f, 1e-5);  // the first frame counted too

    // At 90 the wheelie goes on, yet catwalkerTimer stops at 0.2, so it needs speed as well. The
    // current high-speed timer drops to 0 while its total keeps the finished stretch.
    Speed(90);  // below the high-speed line: that timer restarts, the lane one runs on
    Steps(1);
    EXPECT_EQ(gm->curHighSpeedTimer, 0);
    EXPECT_NEAR(gm->totalHighSpeedTimer, 0.2f, 1e-5);
    EXPECT_NEAR(gm->catwalkerTimer, 0.2f, 1e-5);
    EXPECT_NEAR(gm->curOpposingLaneTimer, 0.22f, 1e-5);
    // At 29 the lane timer restarts too, although the bike is still on the oncoming side. The
    // eleven steps before it, 0.22 s, remain in the total.
    Speed(29);
    Steps(1);
    EXPECT_EQ(gm->curOpposingLaneTimer, 0);
    EXPECT_NEAR(gm->totalOpposingLaneTimer, 0.22f, 1e-5);
}

TEST_F(RunController, NothingIsScoredOnceTheRunIsFinished) {
    Ride(GameMode::Endless);
    // Set after the ride has started, since the set-up puts the state back to running.
    GameStateManager::gameState = GameState::Finished;
    Speed(150);
    Steps(5);
    EXPECT_EQ(gm->score, 0);
    EXPECT_FLOAT_EQ(gm->gamePlayTime, 0.02f);  // only the first, running frame
}

// --- Close calls

struct PassCase {
    float kmh;
    int combo;  // before the pass
    bool opposite, wheeling;
    int points;
};

TEST_F(RunController, CloseCallPoints) {
    Ride(GameMode::Endless);
    // The rows fit a base of 20 * (kmh - 75), capped at 100 times the combo including this pass,
    // cut down to a multiple of ten, then multiplied for side or wheelie and for the speed band.
    // At 123.4 km/h: 20 * 48.4 = 968, cut to 960, times 2 is 1920. At 180 with combo 2: 2100,
    // capped to 300, times 3 is 900.
    const PassCase cases[] = {
        {180, 2, false, false, 900},      // worked example: base 2100 capped to 300, band x3
        {120, 9, true, false, 5400},      // worked example: 900, x3 opposite, band x2
        {150, 9, false, false, 2000},     // exactly 150: the x2 band
        {150.4f, 9, false, false, 3000},  // just above: x3
        {400, 9, false, false, 7000},     // exactly 400: x7
        {401, 9, false, false, 1000},     // above 400: x1
        {100, 9, false, false, 500},      // exactly 100: x1
        {120, 0, false, true, 400},       // combo 1 caps at 100, x2 wheeling, band x2
        {80, 9, false, false, 100},       // base 100 below the cap
        {123.4f, 9, false, false, 1920},  // base about 968, last digit dropped: 960, band x2
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.kmh);
        // Combo and score are set afresh in each case, so one ride serves them all. No step runs,
        // so the pass reads exactly the speed given.
        gm->combo = c.combo;
        gm->score = 0;
        bike->isOnOppositeLane = c.opposite;
        bike->wheelieState = c.wheeling ? WheelieState::Wheeling : WheelieState::Charging;
        Speed(c.kmh);
        gm->CloseCall(true);
        EXPECT_EQ(gm->score, static_cast<float>(c.points));
        EXPECT_EQ(gm->combo, c.combo + 1);
    }
}

TEST_F(RunController, CloseCallKeepsTheChainAndCounts) {
    Ride(GameMode::Relax);
    Speed(210);
    // Nearly run out, so that the 3.5 s below can only come from a pass refilling the timer.
    gm->comboTimer = 0.2f;
    gm->CloseCall(false);
    gm->CloseCall(true);
    EXPECT_EQ(gm->combo, 2);
    EXPECT_EQ(gm->maxCombo, 2);
    EXPECT_EQ(gm->overtakeCount, 2);
    EXPECT_EQ(gm->overtakeCountOver200, 2);
    EXPECT_FLOAT_EQ(gm->comboTimer, 3.5f);
    EXPECT_EQ(ui->combos, (std::vector<int>{1, 2}));
    EXPECT_EQ(gm->score, 0);  // Relax scores no passes
    EXPECT_TRUE(ui->texts.empty());
}

TEST_F(RunController, CloseCallTextsShowTheSideAndTheBoost) {
    Ride(GameMode::Endless);
    Speed(180);
    // Together with 180 km/h this makes the first pass worth 900, as in the first row of the
    // points table.
    gm->combo = 2;
    // The colour follows the score boost state, not the bike's wheelie state, so it can be set
    // directly without a step. The argument of CloseCall picks the side: true is left, false is
    // right.
    gm->scoreBoostState = ScoreBoostState::One;
    gm->CloseCall(true);
    gm->scoreBoostState = ScoreBoostState::Two;
    gm->CloseCall(false);
    gm->scoreBoostState = ScoreBoostState::Wheelie;
    gm->CloseCall(false);
    // An assert and not an expectation, because the lines below index the list.
    ASSERT_EQ(ui->texts.size(), 3u);
    EXPECT_EQ(ui->texts[0].location, UILocation::Left);
    EXPECT_EQ(ui->texts[0].text, "+900");
    EXPECT_EQ(ui->texts[0].color, ui->textOrangeColor);
    EXPECT_EQ(ui->texts[1].location, UILocation::Right);
    EXPECT_EQ(ui->texts[1].color, ui->textGreenColor);
    EXPECT_EQ(ui->texts[2].color, ui->textWheelieColor);
}

TEST_F(RunController, CareerCloseCallsBuyTime) {
    Ride(GameMode::Career, 4);  // mission 5: overtakes
    Speed(120);
    const float t = gm->timeLeft;
    gm->CloseCall(true);
    bike->wheelieState = WheelieState::Wheeling;
    gm->CloseCall(false);
    // 0.1 s for the plain pass and 0.3 s for the one on the rear wheel. No step runs in between,
    // so the clock does not count down.
    EXPECT_NEAR(gm->timeLeft, t + 0.4f, 1e-5);
    ASSERT_EQ(ui->texts.size(), 2u);
    EXPECT_EQ(ui->texts[0].text, "+0.1s");
    EXPECT_EQ(ui->texts[0].color, ui->textGreenColor);
    EXPECT_EQ(ui->texts[1].text, "+0.3s");
    EXPECT_EQ(ui->texts[1].color, ui->textWheelieColor);
    EXPECT_GT(gm->score, 0);  // Career scores the passes too
}

TEST_F(RunController, TheChainBreaksBelow100OrAfterThreeAndAHalfSeconds) {
    Ride(GameMode::Endless);
    Speed(150);
    gm->CloseCall(true);
    // Speed is held at 150 so that only the timer can break the chain. 174 steps are 3.48 s, just
    // inside the limit; three more make 3.54 s, just past it.
    for (int i = 0; i < 174; ++i) {  // 3.48 s
        Speed(150);
        Steps(1);
    }
    EXPECT_EQ(gm->combo, 1);
    for (int i = 0; i < 3; ++i) {
        Speed(150);
        Steps(1);
    }
    EXPECT_EQ(gm->combo, 0);

    gm->CloseCall(true);
    // The new chain is one step old, so its timer cannot be the cause: the drop below 100 alone
    // breaks it. The best combo outlives the break.
    Speed(99);
    Steps(1);
    EXPECT_EQ(gm->combo, 0);
    EXPECT_EQ(gm->maxCombo, 1);
}

// --- Whole rides

TEST_F(RunController, TheFirstMissionRiddenFlatOutIsWonWithTheStar) {
    RideSetup setup;
    setup.mode = GameMode::Career;
    setup.throttle = ThrottleType::Auto;
    StartRide(setup);
    Run(3);  // the start countdown
    EndCountdown();
    float secondsRidden = 0;
    // The limit of 120 s keeps the loop from running for ever if the mission is never completed;
    // the check after it then fails.
    while (!gm->isMissionCompleted && secondsRidden < 120) {
        Run(0.1f);
        secondsRidden += 0.1f;
    }
    EXPECT_TRUE(gm->isMissionCompleted);
    EXPECT_TRUE(gm->isMissionCompletedWithStar);
    EXPECT_EQ(gm->checkPointPassedList, (std::vector<bool>{true, true}));
    EXPECT_GE(gm->distanceInMeters, 3000);
    EXPECT_GT(gm->maxSpeedAchieved, 0.97f * bike->GetMaxSpeedKmh());  // flat out, nearly at the top
    EXPECT_LE(gm->maxSpeedAchieved, bike->GetMaxSpeedKmh() + 1e-3f);
    EXPECT_GT(gm->score, 0);
    // A little more than the 3 s between the end of a run and the game-over call.
    Run(3.1f);
    EXPECT_GE(ui->gameOverCalls, 1);
    EXPECT_EQ(GameStateManager::gameState, GameState::Finished);
}

TEST_F(RunController, AnEndlessRideScoresItsDistanceAndSpeed) {
    RideSetup setup;
    setup.throttle = ThrottleType::Auto;
    setup.bikeIndex = 9;  // the fastest bike reaches the top bands
    StartRide(setup);
    EndCountdown();
    Run(60);
    // The step reads the position before the bike's frame moves it, so the distance trails by one
    // step of travel: at 340 km/h, 136 * 0.02 = 2.72.
    EXPECT_NEAR(gm->distanceInMeters, bike->GetPosZ() - bike->curSpeed * kStep, 0.01);  // as of the step
    EXPECT_GT(gm->distanceInMeters, 3000);
    EXPECT_GT(gm->maxSpeedAchieved, 340);
    EXPECT_GT(gm->totalHighSpeedTimer, 40);
    EXPECT_GT(gm->score, 0);
    EXPECT_EQ(ui->gameOverCalls, 0);
}

// --- Clock, goals and the end of the run

TEST_F(RunController, TimeTrialRunsOutAndHandsOverThreeSecondsLater) {
    Ride(GameMode::TimeTrial);
    Run(1);
    EXPECT_FLOAT_EQ(gm->timeLeft, 100);  // the countdown holds the clock
    EndCountdown();
    Run(1);
    EXPECT_NEAR(gm->timeLeft, 99, 1e-3);
    // Two steps' worth: the first leaves 0.015 s and ends nothing, the second takes the clock to 0
    // and clears the UI.
    gm->timeLeft = 0.035f;
    Steps(1);
    EXPECT_EQ(ui->removeAllUICalls, 0);
    Steps(1);
    EXPECT_EQ(gm->timeLeft, 0);
    EXPECT_EQ(ui->removeAllUICalls, 1);
    EXPECT_TRUE(gm->deactiveBtn);
    // Starts at 1 because the step that ran the clock out already counts towards the delay. The
    // bound of 500 stops the loop if game over never comes.
    int endSteps = 1;
    while (ui->gameOverCalls == 0 && endSteps < 500) {
        Steps(1);
        ++endSteps;
    }
    // 150 steps of 0.02 s are 3 s; one step more is allowed for rounding in the summed time.
    EXPECT_GE(endSteps, 150);  // 3 s of steps
    EXPECT_LE(endSteps, 151);
    EXPECT_EQ(GameStateManager::gameState, GameState::Finished);
    Steps(3);
    EXPECT_EQ(ui->removeAllUICalls, 1);
    EXPECT_EQ(ui->gameOverCalls, 1);  // the finished run's clock stands still: no repeats
}

TEST_F(RunController, AContinueDoesNotRestartTheEndDelay) {
    Ride(GameMode::TimeTrial);
    EndCountdown();
    gm->timeLeft = 0.02f;
    Run(3.2f);
    ASSERT_GT(ui->gameOverCalls, 0);
    // A continue: the run goes on with more time.
    GameStateManager::gameState = GameState::Running;
    gm->timeLeft = 0.02f;
    // Cleared so that the check below counts only the calls after the continue. The earlier 3 s
    // delay stays used up, so a single step that empties the clock hands over at once.
    ui->gameOverCalls = 0;
    Steps(1);
    EXPECT_EQ(ui->gameOverCalls, 1);
}

TEST_F(RunController, EndlessIdleLimitWithManualThrottle) {
    Ride(GameMode::Endless);
    EndCountdown();
    Run(10);
    EXPECT_NEAR(gm->endlessNonThrottleTime, 10, 1e-3);
    input->OnLeftThrottlePressed();
    // Two steps, because the first still works with the throttle state of the previous frame.
    Steps(2);  // the step sees the throttle of the frame before
    EXPECT_EQ(gm->endlessNonThrottleTime, 0);
    input->OnLeftThrottleReleased();
    Steps(2);
    // Just under the limit of 180 s: four steps reach 179.98 and nothing happens, two more pass
    // 180 and end the run.
    gm->endlessNonThrottleTime = 179.9f;
    Steps(4);
    EXPECT_EQ(ui->gameOverCalls, 0);
    Steps(2);
    EXPECT_EQ(ui->gameOverCalls, 1);
    EXPECT_EQ(ui->removeAllUICalls, 0);  // at once, without the end tail
    // Once the limit is reached the timer is put at 200, and the call is not repeated in the 5 s
    // that follow.
    EXPECT_EQ(gm->endlessNonThrottleTime, 200);
    Run(5);
    EXPECT_EQ(ui->gameOverCalls, 1);
}

TEST_F(RunController, EndlessWithAutoThrottleHasNoIdleLimit) {
    RideSetup setup;
    setup.throttle = ThrottleType::Auto;
    StartRide(setup);
    EndCountdown();
    // The brake keeps the automatic throttle from acting, and 200 s is longer than the 180 s
    // limit, so the timer would have ended the run if it counted here.
    input->OnLeftBrakePressed();  // no throttle at all
    Run(200);
    EXPECT_EQ(gm->endlessNonThrottleTime, 0);
    EXPECT_EQ(ui->gameOverCalls, 0);
}

TEST_F(RunController, RelaxHasNoEnd) {
    Ride(GameMode::Relax);
    EndCountdown();
    // Longer than the 100 s a timed run starts with.
    Run(150);
    EXPECT_EQ(ui->gameOverCalls, 0);
    EXPECT_EQ(ui->removeAllUICalls, 0);
}

TEST_F(RunController, FinishInTimeCheckpointsOneAStep) {
    Ride(GameMode::Career, 0);  // 3 km, checkpoints at 1000 and 2000 worth 30 s each
    EndCountdown();
    // Past both checkpoints at once, yet each step grants only one, so the second bonus comes a
    // step later. After the first step the clock shows 40 + 30 - 0.02 = 69.98.
    PlaceBikeAt(2500);
    Steps(1);
    EXPECT_EQ(gm->checkPointPassedList, (std::vector<bool>{true, false}));
    EXPECT_NEAR(gm->timeLeft, 40 + 30 - 0.02f, 1e-4);
    ASSERT_EQ(ui->texts.size(), 1u);
    EXPECT_EQ(ui->texts[0].text, "+30s");
    EXPECT_EQ(ui->texts[0].location, UILocation::Center);
    Steps(1);
    EXPECT_EQ(gm->checkPointPassedList, (std::vector<bool>{true, true}));
    EXPECT_FALSE(gm->isMissionCompleted);
}

TEST_F(RunController, FinishInTimeCompletesAtTheLineWithTheStarAtExactlyTheStarTime) {
    Ride(GameMode::Career, 0);
    EndCountdown();
    // Marked as passed beforehand, otherwise the jump to 3000 would also collect a 30 s bonus and
    // spoil the exact time.
    gm->checkPointPassedList = {true, true};
    // Exactly the star time (20 s) left after this step.
    float t = 20.0f + kStep;
    while (t - kStep > 20.0f) t = std::nextafter(t, 0.0f);
    while (t - kStep < 20.0f) t = std::nextafter(t, 100.0f);
    // The loops above move t by single float steps until the subtraction gives exactly 20, because
    // 20 + kStep may round. Only an exact value tests that the star limit includes equality.
    ASSERT_EQ(t - kStep, 20.0f);
    gm->timeLeft = t;
    PlaceBikeAt(3000);
    bike->curSpeed = 0.001f;  // stays on the line
    Steps(1);
    EXPECT_TRUE(gm->isMissionCompleted);
    EXPECT_TRUE(gm->isMissionCompletedWithStar);
    // Completion first leaves the clock at -1; the next step brings it to 0 and begins the end of
    // the run, so the UI is cleared one step after the finish.
    EXPECT_EQ(gm->timeLeft, -1);
    EXPECT_EQ(ui->removeAllUICalls, 0);
    Steps(1);
    EXPECT_EQ(gm->timeLeft, 0);
    EXPECT_EQ(ui->removeAllUICalls, 1);
    Run(2.8f);
    EXPECT_EQ(ui->gameOverCalls, 0);
    Run(0.2f);
    EXPECT_GE(ui->gameOverCalls, 1);
}

TEST_F(RunController, TheStarNeedsTheStarTime) {
    Ride(GameMode::Career, 6);  // mission 7: 2 km in 70 s, star with 10 s left
    EndCountdown();
    // One step leaves 9.99 s, a hundredth short of the 10 s the star asks for: the mission counts
    // but the star does not.
    gm->timeLeft = 10.01f;
    PlaceBikeAt(2000);
    Steps(1);
    EXPECT_TRUE(gm->isMissionCompleted);
    EXPECT_FALSE(gm->isMissionCompletedWithStar);
    EXPECT_EQ(ui->removeAllUICalls, 1);  // the end tail runs in the same step
}

TEST_F(RunController, OvertakeAndComboGoals) {
    Ride(GameMode::Career, 4);  // mission 5: 10 overtakes
    EndCountdown();
    // The counter is written directly, so no traffic is needed; one below the goal and then the
    // goal itself pin down the limit.
    gm->overtakeCount = 9;
    Steps(1);
    EXPECT_FALSE(gm->isMissionCompleted);
    gm->overtakeCount = 10;
    Steps(1);
    EXPECT_TRUE(gm->isMissionCompleted);
}

TEST_F(RunController, MaxComboGoalCountsTheCurrentChainOnly) {
    Ride(GameMode::Career, 15);  // mission 16: combo 8 in 45 s
    EndCountdown();
    // The best combo already meets the goal while the running chain is at 3, which tells the two
    // apart.
    gm->maxCombo = 8;
    gm->combo = 3;
    // Holds the bike above 100 km/h, below which the step would break the chain before the goal
    // could be reached.
    Speed(150);
    Steps(1);
    EXPECT_FALSE(gm->isMissionCompleted);
    gm->combo = 8;
    Speed(150);
    Steps(1);
    EXPECT_TRUE(gm->isMissionCompleted);
}

TEST_F(RunController, CareerTimeOutEndsTheRun) {
    Ride(GameMode::Career, 4);
    EndCountdown();
    // Less than one step, so the clock would go below zero; it stops at exactly 0 and the end
    // begins in the same step.
    gm->timeLeft = 0.015f;
    Steps(1);
    EXPECT_EQ(gm->timeLeft, 0);
    EXPECT_FALSE(gm->isMissionCompleted);
    EXPECT_EQ(ui->removeAllUICalls, 1);
}

TEST_F(RunController, APauseFreezesTheClockAndTheScore) {
    Ride(GameMode::TimeTrial);
    EndCountdown();
    Speed(150);
    Steps(1);
    const float t = gm->timeLeft, score = gm->score;
    Utility::PauseGame();
    // Runs ten seconds of frames while paused, and the values must be exactly equal afterwards,
    // not merely close.
    Run(10);
    EXPECT_EQ(gm->timeLeft, t);
    EXPECT_EQ(gm->score, score);
    Utility::ResumeGame();
    Run(1);
    // One second has run since the resume; the bound of 0.9 leaves a margin for the frames around
    // it.
    EXPECT_LT(gm->timeLeft, t - 0.9f);
}

class ClockWhileStopped : public RunController, public ::testing::WithParamInterface<GameMode> {};

TEST_P(ClockWhileStopped, TheClockStandsStillWhileTheBikeCannotMove) {
    Ride(GetParam(), 4);
    EndCountdown();
    const float t = gm->timeLeft;
    // A crash waiting for its revive, or a continue's countdown: the run is finished meanwhile.
    GameStateManager::gameState = GameState::Finished;
    // The same 3 s that would otherwise cost the clock 3 s. Once the state is running again the
    // countdown resumes from where it stood, without catching up.
    Run(3);
    EXPECT_FLOAT_EQ(gm->timeLeft, t);
    GameStateManager::gameState = GameState::Running;
    Run(1);
    EXPECT_NEAR(gm->timeLeft, t - 1, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(TimedModes, ClockWhileStopped, ::testing::Values(GameMode::Career, GameMode::TimeTrial));

}  // namespace
}  // namespace game::testing
