/*
 * Checks how the bike turns pedals, gears and ratings into speed, engine rpm and camera shake.
 * Some tests write the bike's fields and call single drivetrain steps such as HandleSpeed or
 * CalculateEngineTorque directly, so that one effect can be measured at a time. Others hold the
 * throttle button and run whole physics steps, where gearbox, engine and speed act on each other.
 * Speeds are stored in internal units but mostly compared in km/h, and curGear counts neutral as
 * 1, so the first driving gear is 2.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/data/LogCapture.h"
#include "game/progress/MotorManager.h"
#include "game/progress/MotorProperties.h"
#include "game/ride/bike/BikeTemplate.h"
#include "game/ride/camera/CameraShaker.h"
#include "game/ride/run/RideFixture.h"
#include "game/ride/world/MapLoop.h"

namespace game::testing {
namespace {

constexpr float kKmh = 0.4f;  // internal units per km/h

// Sets the base ratings only; tests that need upgrades set the upgrade fields on the result.
MotorProperties Ratings(float power, float handling = 50, float brakes = 50) {
    MotorProperties p;
    p.powerBase = power;
    p.handlingBase = handling;
    p.brakingBase = brakes;
    return p;
}

class Drivetrain : public RideTest {
protected:
    void SetUp() override {
        RideTest::SetUp();
        StartRide();
        EndCountdown();
    }
    // Holds the pedals for direct calls of the drivetrain steps (the input controller is not
    // consulted between them).
    void Pedals(bool gas, bool brake) {
        input->gasPressed = gas;
        input->brakePressed = brake;
    }
    // For tests that run whole steps: it presses the button, whereas Pedals writes the pedal state
    // directly.
    void HoldThrottle() { input->leftThrottlePressed = true; }
};

TEST_F(Drivetrain, ReadOutsUseTheDisplayFactor) {
    // 40 units / 0.4 = 100 km/h, and the wheel turns 6 rpm for each km/h, which gives 600.
    bike->curSpeed = 40;
    EXPECT_FLOAT_EQ(bike->GetSpeedKmh(), 100);
    EXPECT_FLOAT_EQ(bike->GetWheelRPM(), 600);
    // The gear read-out is one less than curGear, so neutral shows as 0 and the first driving gear
    // as 1.
    bike->curGear = 2;
    EXPECT_EQ(bike->GetGear(), 1);
    bike->curGear = 1;
    EXPECT_EQ(bike->GetGear(), 0);
    EXPECT_NEAR(MotorMover::RdsToRpm(MotorMover::RpmToRds(6000)), 6000, 0.5f);
}

TEST_F(Drivetrain, StatsComeFromTheRatingsAndUpgrades) {
    bike->ApplyStats(Ratings(100));
    // Top speed in km/h is power x 0.9 + 84, here 90 + 84 = 174.
    EXPECT_NEAR(bike->GetMaxSpeedKmh(), 174, 1e-3);
    // Each upgrade level adds 5 to its base rating: power 40 + 3 x 5 = 55, handling 60 + 2 x 5 =
    // 70, braking 20 + 5 = 25. Top speed is then 49.5 + 84 = 133.5 km/h.
    MotorProperties upgraded = Ratings(40, 60, 20);
    upgraded.powerUpgradeCur = 3;
    upgraded.handlingUpgradeCur = 2;
    upgraded.brakingUpgradeCur = 1;
    bike->ApplyStats(upgraded);
    EXPECT_NEAR(bike->GetMaxSpeedKmh(), (55 * 0.9f + 84), 1e-3);
    EXPECT_FLOAT_EQ(bike->handling, 70 * 5 + 300);
    // 25 x 0.55 + 12 = 25.75 km/h per second, stored as 10.3 internal units.
    EXPECT_NEAR(bike->braking, kKmh * (25 * 0.55f + 12), 1e-5);  // km/h per second, as internal speed
    EXPECT_NEAR(bike->maxAcceleration, bike->maxSpeed * (5.5f * 30 * 1.7e-4f) / 140, 1e-7);
}

TEST_F(Drivetrain, CoastingLosesThreeKmhPerSecond) {
    bike->curSpeed = 100 * kKmh;
    Pedals(false, false);
    // 500 steps of 0.02 s are 10 s, so a loss of 3 km/h per second takes 100 down to 70.
    for (int i = 0; i < 500; ++i) bike->HandleSpeed(0.02f);
    EXPECT_NEAR(bike->GetSpeedKmh(), 70, 0.01);
    EXPECT_EQ(bike->GetVertical(), 0);
}

TEST_F(Drivetrain, BrakingAndDragStopAtTheFloor) {
    Pedals(false, true);
    bike->curSpeed = bike->baseSpeed;  // 20 km/h: nothing to brake
    bike->HandleSpeed(0.02f);
    EXPECT_FLOAT_EQ(bike->GetSpeedKmh(), 20);
    EXPECT_EQ(bike->GetVertical(), 0);

    // Just above the floor there is speed to take off, so the vertical input reads -1; at the
    // floor it reads 0 although the brake is held.
    bike->curSpeed = 21 * kKmh;
    bike->HandleSpeed(0.02f);
    EXPECT_EQ(bike->GetVertical(), -1);
    // Four more seconds of braking must end at exactly 20 km/h, so the step has to clamp to the
    // floor and not overshoot it.
    for (int i = 0; i < 200; ++i) bike->HandleSpeed(0.02f);
    EXPECT_FLOAT_EQ(bike->GetSpeedKmh(), 20);
}

TEST_F(Drivetrain, WheelingBrakesTenTimesWeakerAndPullsTwoAndAHalfTimesHarder) {
    // Measures what one step of engine or brake does to the speed, in internal units. It rewrites
    // the speed, torque, tilt and pedals on each call, because HandleSpeed changes the speed and
    // the calls would otherwise affect each other.
    auto change = [&](bool wheeling, bool gas, bool brake) {
        bike->wheelieState = wheeling ? WheelieState::Wheeling : WheelieState::Charging;
        bike->curSpeed = 100 * kKmh;
        bike->mEngineProducedTorque = 120;
        bike->curTiltEffectOnSpeed = 1;
        Pedals(gas, brake);
        bike->HandleSpeed(0.02f);
        // Add back the drag, which does not depend on the wheelie.
        return bike->curSpeed + 3 * kKmh * 0.02f - 100 * kKmh;
    };
    EXPECT_NEAR(change(true, false, true), 0.1f * change(false, false, true), 1e-5);
    EXPECT_NEAR(change(true, true, false), 2.5f * change(false, true, false), 1e-4);
    // Without this the ratio above would also hold if neither case produced thrust, since 2.5 x 0
    // = 0.
    EXPECT_GT(change(false, true, false), 0);
}

TEST_F(Drivetrain, NoThrustWhileChangingGearOrRecoveringFromAHit) {
    // A gear change holds the speed completely, so even the drag is missing and the delta is 0.
    // The two hit cases only lose the thrust: the drag still takes 3 x 0.02 = 0.06 km/h in the
    // step.
    struct Case {
        bool changingGear, canPlayHit, hasHitVehicle;
        float expectedDelta;  // in km/h over one 0.02 s step
    };
    for (const Case c : {Case{true, true, false, 0.0f}, Case{false, false, false, -0.06f},
                         Case{false, true, true, -0.06f}}) {
        bike->curSpeed = 100 * kKmh;
        bike->mEngineProducedTorque = 120;
        // A factor of 1 leaves the thrust whole, so a missing gain can only come from the flags
        // under test.
        bike->curTiltEffectOnSpeed = 1;
        bike->changingGear = c.changingGear;
        bike->canPlayHit = c.canPlayHit;
        bike->hasHitVehicle = c.hasHitVehicle;
        Pedals(true, false);
        bike->HandleSpeed(0.02f);
        EXPECT_NEAR(bike->GetSpeedKmh() - 100, c.expectedDelta, 1e-4)
            << c.changingGear << c.canPlayHit << c.hasHitVehicle;
    }
}

TEST_F(Drivetrain, FullTiltAtHighSpeedLeavesNoThrust) {
    bike->ApplyStats(Ratings(300));
    // The list is indexed by curGear: entries 0 and 1 are not driving gears, and the first one,
    // ratio 12, sits at index 2.
    bike->GearRatio = {0, 0, 12, 9, 6.6f, 4.9f, 3.6f, 2.9f};
    bike->MaxEngineRPM = 12000;
    MapLoop::Instance()->terrainLeftBorder = -1e6f;  // room to steer for two seconds
    input->leftButtonPressed = true;  // steer left
    HoldThrottle();
    bike->curSpeed = 230 * kKmh;
    Run(1.0f);  // the steering reaches full lock, the gearbox settles
    EXPECT_NEAR(bike->curTiltEffectOnSpeed, 0, 1e-4);
    // Taken only once the tilt factor has reached 0; measured earlier, the second below would
    // still include some thrust and the loss would not be exactly 3 km/h.
    const float settled = bike->GetSpeedKmh();
    Run(1.0f);
    EXPECT_NEAR(bike->GetSpeedKmh(), settled - 3, 1e-3);  // only the drag acts
}

TEST_F(Drivetrain, APower100BikeTopsOutAt174) {
    bike->ApplyStats(Ratings(100));
    bike->GearRatio = {0, 0, 12, 9, 6.6f, 4.9f, 3.6f, 2.9f};
    bike->MaxEngineRPM = 12000;
    HoldThrottle();
    float fastest = 0;
    int highestGear = 0;
    // One minute in steps of 0.02 s. The peak is kept for each step, because the final speed alone
    // would not show a brief overshoot of the 174 km/h limit.
    for (int i = 0; i < 60 * 50; ++i) {
        Steps(1);
        fastest = std::max(fastest, bike->GetSpeedKmh());
        highestGear = std::max(highestGear, bike->curGear);
    }
    EXPECT_LE(fastest, 174.0f + 1e-3f);
    EXPECT_GT(fastest, 170.0f);
    EXPECT_GT(highestGear, 3);  // it got there through the gears
}

TEST_F(Drivetrain, GearboxPicksTheLowestGearBelowTheRevLimit) {
    bike->GearRatio = {0, 0, 12, 9, 6, 4};
    // The gearbox keeps the engine at least 100 rpm under its maximum where a gear allows it.
    const float limit = bike->MaxEngineRPM - 100;
    for (float kmh = 25; kmh < 200; kmh += 5) {
        // Start again from first gear with no change in progress, so each speed is judged alone.
        // One HandleGear call may skip gears, as it goes straight to the one that fits.
        bike->curGear = 2;
        bike->changingGear = false;
        bike->curSpeed = kmh * kKmh;
        bike->HandleGear();
        const float k = bike->GetWheelRPM() * bike->FinalGearRatio * bike->GearRpmRatio;
        const int g = bike->curGear;
        // Gear 5 is the last, so it is allowed to exceed the limit: there is nothing higher to
        // shift to.
        if (g < 5) {
            EXPECT_LE(bike->GearRatio[g] * k, limit) << kmh;
        }
        // The next lower gear must break the limit, which proves the chosen one is the lowest that
        // fits. Gear 2 has no lower driving gear to compare with.
        if (g > 2) {
            EXPECT_GT(bike->GearRatio[g - 1] * k, limit) << kmh;
        }
    }
}

TEST_F(Drivetrain, GearboxEdgeCases) {
    // One driving gear: always gear 2.
    bike->GearRatio = {0, 0, 5};
    bike->curSpeed = 150 * kKmh;
    bike->curGear = 2;
    bike->HandleGear();
    EXPECT_EQ(bike->curGear, 2);
    // Choosing the gear already engaged must not start a change, or the thrust would be cut for
    // nothing.
    EXPECT_FALSE(bike->changingGear);

    // Near standstill the gear stays whatever it is.
    bike->GearRatio = {0, 0, 12, 9, 6, 4};
    bike->curGear = 4;
    bike->curSpeed = 0.01f;
    bike->HandleGear();
    EXPECT_EQ(bike->curGear, 4);

    // Neutral is never left automatically.
    bike->curGear = 1;
    bike->curSpeed = 100 * kKmh;
    bike->HandleGear();
    EXPECT_EQ(bike->curGear, 1);
}

TEST_F(Drivetrain, ShiftGearStartsAChangeThatLastsAFiftiethOfASecond) {
    bike->GearRatio = {0, 0, 12, 9, 6, 4};
    bike->curGear = 2;
    bike->mClutchEffect = false;
    bike->ShiftGear(2);  // same gear: only the clutch smoothing is asked for
    EXPECT_TRUE(bike->mClutchEffect);
    EXPECT_FALSE(bike->changingGear);
    // Neutral and an index past the list are both refused: with six entries the valid targets are
    // 2 to 5.
    bike->ShiftGear(1);
    bike->ShiftGear(6);
    EXPECT_EQ(bike->curGear, 2);

    bike->isRevLimiterActive = true;
    bike->ShiftGear(3);
    EXPECT_EQ(bike->curGear, 3);
    EXPECT_TRUE(bike->changingGear);
    // A shift clears the limiter, which was engaged for the old gear's rpm.
    EXPECT_FALSE(bike->isRevLimiterActive);

    // Held speed and rpm for the length of the change, then the engine runs again.
    bike->curSpeed = 100 * kKmh;
    const float rpm = bike->curRpm;
    // The change is still running after 0.04 s and is over by 0.08 s. Until it ends neither drag
    // nor engine may touch the speed or the rpm.
    Steps(2);  // 0.04 s
    EXPECT_TRUE(bike->changingGear);
    EXPECT_FLOAT_EQ(bike->GetSpeedKmh(), 100);
    EXPECT_FLOAT_EQ(bike->curRpm, rpm);
    Steps(2);
    EXPECT_FALSE(bike->changingGear);
    EXPECT_FALSE(bike->handlingChangingGear);
}

TEST_F(Drivetrain, TorqueAndRevLimiter) {
    bike->GearRatio = {0, 0, 12, 9, 6, 4};  // top gear 5
    Pedals(true, false);

    // Steady rpm with the throttle open: the full torque.
    bike->curGear = 3;
    bike->curRpm = 6000;
    bike->mEngineEngineRadDiff = 0;
    EXPECT_FLOAT_EQ(bike->CalculateEngineTorque(), bike->MaxEngineTorque);

    // A fast rise of rpm costs up to 300.
    bike->mEngineEngineRadDiff = 10;
    EXPECT_FLOAT_EQ(bike->CalculateEngineTorque(), bike->MaxEngineTorque - 300);
    bike->mEngineEngineRadDiff = 0;

    // Near the limit below the top gear: throttle cut and the limiter engages.
    bike->curRpm = bike->MaxEngineRPM - 50;
    EXPECT_LT(bike->CalculateEngineTorque(), 0);
    EXPECT_TRUE(bike->isRevLimiterActive);
    EXPECT_FLOAT_EQ(bike->rpmForRevLimiter, bike->MaxEngineRPM - 50);

    // The brake releases it.
    Pedals(true, true);
    // Called for its side effect on the limiter; the torque itself does not matter here.
    bike->CalculateEngineTorque();
    EXPECT_FALSE(bike->isRevLimiterActive);

    // In the top gear the throttle is cut the same but the limiter never engages.
    Pedals(true, false);
    // The top gear is the last index of the six entries. The rpm is still 50 under the maximum, so
    // the gear alone makes the difference.
    bike->curGear = 5;
    EXPECT_LT(bike->CalculateEngineTorque(), 0);
    EXPECT_FALSE(bike->isRevLimiterActive);
}

TEST_F(Drivetrain, EngineRpmFollowsTheWheelThroughTheClutch) {
    bike->GearRatio = {0, 0, 12, 9, 6, 4};
    bike->curGear = 3;
    bike->curSpeed = 60 * kKmh;
    const float target = bike->GetWheelRPM() * 9 * bike->FinalGearRatio * 0.5f;

    // Close to the target and no clutch: straight onto it.
    bike->mRpmForInternalUsage = target - 500;
    bike->mClutchEffect = bike->mClutchRpmSmooth = false;
    EXPECT_FLOAT_EQ(bike->GetEngineRPM(0.02f), target);

    // A jump of 1000 or more is smoothed at 10 per second until within 50.
    bike->mRpmForInternalUsage = target - 2000;
    // One step closes 10 x 0.02 = 0.2 of the gap, leaving 1600 of the 2000.
    EXPECT_FLOAT_EQ(bike->GetEngineRPM(0.02f), target - 2000 * 0.8f);
    EXPECT_TRUE(bike->mClutchRpmSmooth);
    // The flag keeps the smoothing going after the gap has dropped below 1000. With a factor of
    // 0.8 per call the gap is about 45 after 17 calls, so 30 rounds are enough and the bound only
    // prevents an endless loop.
    for (int i = 0; i < 30 && bike->mClutchRpmSmooth; ++i) bike->GetEngineRPM(0.02f);
    EXPECT_FALSE(bike->mClutchRpmSmooth);
    EXPECT_NEAR(bike->mRpmForInternalUsage, target, 50);

    // Neutral revs freely from the torque.
    bike->curGear = 1;
    bike->prevRpm = 3000;
    bike->mEngineProducedTorque = 100;
    // 100 / 0.5 x 0.02 s adds 4 rad/s, and 9.5493 converts that to about 38 rpm, giving 3038. The
    // sum starts from prevRpm, and the wheel speed plays no part.
    EXPECT_NEAR(bike->GetEngineRPM(0.02f), 3000 + 100 / 0.5f * 0.02f * 9.5493f, 1e-2);
}

TEST_F(Drivetrain, ResetMotorRestoresTheDrivetrainUnlessResuming) {
    bike->curGear = 5;
    bike->curSpeed = 50;
    bike->curRpm = 9000;
    bike->mEngineProducedTorque = 80;
    bike->mRpmForInternalUsage = 9000;
    // True means the ride is resumed, so gear and speed survive. False puts the bike back to first
    // gear at 20 km/h with the engine at its minimum.
    bike->ResetMotor(true);
    EXPECT_EQ(bike->curGear, 5);
    EXPECT_FLOAT_EQ(bike->curSpeed, 50);

    bike->ResetMotor(false);
    EXPECT_EQ(bike->curGear, 2);
    EXPECT_FLOAT_EQ(bike->GetSpeedKmh(), 20);
    EXPECT_FLOAT_EQ(bike->curRpm, bike->MinEngineRPM);
    EXPECT_FLOAT_EQ(bike->curLoad, bike->minLoad);
    // Torque and internal rpm must be cleared too, or the 9000 rpm of the old ride would feed into
    // the next engine step.
    EXPECT_EQ(bike->mEngineProducedTorque, 0);
    EXPECT_EQ(bike->mRpmForInternalUsage, 0);
}

TEST_F(Drivetrain, AFinishedRunFreezesACrashedBikeButNotOneBehindTheGameOverScreen) {
    bike->curSpeed = 100 * kKmh;
    bike->curRpm = 8000;
    HoldThrottle();
    GameStateManager::gameState = GameState::Finished;
    bike->isCrashed = true;
    const float z = bike->GetPosZ();
    Run(0.5f);
    EXPECT_FLOAT_EQ(bike->GetPosZ(), z);
    // The speed value is kept although the bike stands still, so a non-zero speed does not mean
    // that it moves.
    EXPECT_FLOAT_EQ(bike->GetSpeedKmh(), 100);
    // 8000 - 10000 x 0.5 = 3000. Another half second would go below zero, so the fall is clamped
    // to MinEngineRPM.
    EXPECT_NEAR(bike->curRpm, 3000, 0.5f);  // 10000 rpm per second down
    Run(0.5f);
    EXPECT_FLOAT_EQ(bike->curRpm, bike->MinEngineRPM);

    // The game state is still Finished; not being crashed, with the game over panel open, is what
    // lets the bike ride on.
    bike->isCrashed = false;
    ui->isPanelGameOverActive = true;
    Run(0.5f);
    EXPECT_GT(bike->GetPosZ(), z + 10);
}

TEST_F(Drivetrain, TheCameraShakesWithSpeedAndHarderWhileBraking) {
    CameraShaker* shaker = CameraShaker::Instance();
    bike->curSpeed = 100 * kKmh;
    Steps(1);
    EXPECT_NEAR(shaker->targetSpeed, bike->GetSpeedKmh() + 20, 1e-3);
    EXPECT_NEAR(shaker->targetShakeAmount, bike->GetSpeedKmh() * 5e-6f, 1e-8);

    input->OnLeftBrakePressed();  // the input controller passes it on before the bike's frame
    float term = 0;
    for (int i = 0; i < 4; ++i) {
        Steps(1);
        // While braking, an extra term eases towards five times the speed above 20 km/h. Near 100
        // km/h that goal is about 400, so each 0.02 s step adds roughly 8.
        term += ((bike->GetSpeedKmh() - 20) * 5 - term) * kStep;
        EXPECT_NEAR(shaker->targetSpeed, bike->GetSpeedKmh() + term + 20, 0.05f) << i;
    }
    EXPECT_GT(term, 20);
    input->OnLeftBrakeReleased();
    // On release the extra term drops out at once and does not ease back.
    Steps(2);
    EXPECT_NEAR(shaker->targetSpeed, bike->GetSpeedKmh() + 20, 1e-3);
}

TEST_F(Drivetrain, OnlyTheFrameMovesTheBike) {
    bike->curSpeed = 50 * kKmh;
    const engine::Vector3 start = bike->GetPosition();
    // A position written to the transform from outside does not last: the next step puts x and y
    // back from the bike's own state and advances z.
    bike->transform()->SetPosition({start.x + 3, 5, start.z});
    Steps(1);
    EXPECT_NEAR(bike->GetPosX(), start.x, 1e-5);
    EXPECT_EQ(bike->GetPosition().y, start.y);
    EXPECT_GT(bike->GetPosZ(), start.z);
}

TEST_F(Drivetrain, UnusableTemplatesFallBackToBuiltInGears) {
    MotorMover& m = *bike;
    const float rpm = m.MaxEngineRPM;
    // A list without a driving gear is replaced by the built-in one, while a number of the wrong
    // type leaves the current value alone.
    BikeTemplate::Configure(m, nlohmann::json::parse(R"({"GearRatio":[0,0],"MaxEngineRPM":"fast"})"));
    EXPECT_EQ(m.GearRatio, BikeTemplate::kFallbackGearRatio);
    EXPECT_FLOAT_EQ(m.MaxEngineRPM, rpm);
    // One bad entry rejects the whole list; the valid 9 is not kept.
    BikeTemplate::Configure(m, nlohmann::json::parse(R"({"GearRatio":[0,0,9,"x"]})"));
    EXPECT_EQ(m.GearRatio, BikeTemplate::kFallbackGearRatio);
    BikeTemplate::Configure(m, nlohmann::json::parse(R"({"GearRatio":[0,0,9,6],"MaxEngineRPM":7000})"));
    EXPECT_EQ(m.GearRatio, (std::vector<float>{0, 0, 9, 6}));
    EXPECT_FLOAT_EQ(m.MaxEngineRPM, 7000);
}

TEST_F(Drivetrain, TemplateValuesOutsideTheirRangesAreReportedAndIgnored) {
    struct Case {
        const char* json;
        const char* says;
    } cases[] = {
        {R"({"MaxEngineRPM": 5e7})", "_Bikes/Ingame/test: MaxEngineRPM = 5e+07 is outside 1000 to 30000"},
        {R"({"FinalGearRatio": 1e-9})", "FinalGearRatio = 1e-09 is outside 0.5 to 50"},
        {R"({"maxAnalogSpeedIndicatorValue": 1e30})", "maxAnalogSpeedIndicatorValue = 1e+30 is outside 10 to 1000"},
        {R"({"MaxEngineTorque": -5})", "MaxEngineTorque = -5 is outside 1 to 2000"},
        {R"({"MinEngineRPM": 9000, "MaxEngineRPM": 8000})", "MinEngineRPM must be below MaxEngineRPM"},
        {R"({"GearRatio": [0, 0, 1e9]})", "GearRatio needs 1 to 16 driving gears"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Each case gets its own object, so that a value accepted by mistake cannot carry over to
        // the next case. The log capture has to exist before Configure runs to see its warning.
        MotorMover fresh;
        LogCapture log;
        BikeTemplate::Configure(fresh, nlohmann::json::parse(c.json), "_Bikes/Ingame/test");
        EXPECT_TRUE(log.Contains(LogCapture::Level::Warning, c.says));
        // An untouched object supplies the expected defaults, so the test need not repeat them.
        const MotorMover builtin;
        EXPECT_EQ(fresh.MaxEngineRPM, builtin.MaxEngineRPM);
        EXPECT_EQ(fresh.FinalGearRatio, builtin.FinalGearRatio);
        EXPECT_EQ(fresh.maxAnalogSpeedIndicatorValue, builtin.maxAnalogSpeedIndicatorValue);
        EXPECT_EQ(fresh.MaxEngineTorque, builtin.MaxEngineTorque);
    }
}

// The authored bikes: each template has five or six decreasing driving gears, and a bike held
// at full throttle gets to its catalogue top speed, so every speed band of the scoring is open.
TEST_F(Drivetrain, EveryCatalogueBikeReachesItsTopSpeedThroughItsGears) {
    const auto bikes = MotorManager::Instance()->motorProperties;
    ASSERT_GE(bikes.size(), 8u);
    float slowest = 1e9f, fastest = 0;
    for (const MotorProperties& record : bikes) {
        SCOPED_TRACE(record.modelName);
        const nlohmann::json data = engine::Assets::LoadJson(BikeTemplate::kFolder + record.modelName);
        ASSERT_TRUE(data.is_object());
        MotorMover& m = *bike;
        BikeTemplate::Configure(m, data);
        const int driving = static_cast<int>(m.GearRatio.size()) - 2;
        EXPECT_TRUE(driving == 5 || driving == 6);
        // Starts at index 2, because the two leading slots are not gears and would spoil the
        // order.
        EXPECT_TRUE(std::is_sorted(m.GearRatio.begin() + 2, m.GearRatio.end(), std::greater<>()));
        m.ApplyStats(record);
        // The same bike is reused, so without a full reset it would start with the speed and gear
        // of the previous one.
        m.ResetMotor(false);
        HoldThrottle();
        Run(90);
        // The last stretch to the top speed is slow, so 97 percent after 90 s counts as reached,
        // while going over it is still a failure.
        EXPECT_GT(m.GetSpeedKmh(), 0.97f * m.GetMaxSpeedKmh());
        EXPECT_LE(m.GetSpeedKmh(), m.GetMaxSpeedKmh() + 1e-3f);
        slowest = std::min(slowest, m.GetMaxSpeedKmh());
        fastest = std::max(fastest, m.GetMaxSpeedKmh());
    }
    EXPECT_LE(slowest, 155);
    EXPECT_GE(fastest, 340);
}

}  // namespace
}  // namespace game::testing
