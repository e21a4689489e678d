/*
 * Checks what a ride sounds like: the engine voice as it follows throttle, rev limiter, wheelie
 * and pause, and the sounds of horn, contacts and crashes. A test puts the bike or its input into
 * a state, lets time pass through Run, Steps or a direct call, then reads the result from one of
 * two places. Engine level, pitch and rpm come from the voice that the bike's engineSound keeps
 * under eventName, the other sounds from the sources on the board. Calling HandleEngineSound
 * directly lets a test choose the frame length itself.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSoundKit.h"
#include "engine/core/Input.h"
#include "game/progress/MotorManager.h"
#include "game/ride/bike/AudioManager.h"
#include "game/ride/bike/BikeFixture.h"
#include "game/ride/run/Utility.h"
#include "game/scenes/SoundBoardBuilder.h"

namespace game::testing {
namespace {

// A ride with the game's sound board and engine-sound bank.
class BikeSound : public BikeTest {
protected:
    // The data root is set before anything is built, and the board before the base set-up, so
    // whatever that set-up starts can already find its sounds.
    void SetUp() override {
        engine::Assets::SetRoot(LANESPLIT_DATA_DIR);
        board = SoundBoardBuilder::Ensure();
        BikeTest::SetUp();
    }
    void TearDown() override {
        BikeTest::TearDown();
        // The bank belongs to the class rather than to one bike, so it would carry over into the
        // next test. It goes last, after the base tear-down.
        engine::EngineSoundKit::ClearBank();
    }
    // Looks the voice up afresh on each call, so an expectation sees the values of that moment.
    // The bike must already have its engineSound.
    const engine::EngineSoundKit::Voice& Voice() const {
        const auto* v = bike->engineSound->Find(bike->eventName);
        EXPECT_NE(v, nullptr);
        return *v;
    }

    AudioManager* board = nullptr;
};

TEST_F(BikeSound, TheBikeStartsItsEngineVoiceAndTheRideLoop) {
    ASSERT_NE(bike->engineSound, nullptr);
    EXPECT_EQ(bike->eventName, MotorManager::Instance()->GetCurrentMotoDataIndex().soundEventName);
    EXPECT_TRUE(Voice().source->isPlaying());
    ASSERT_NE(board->motoAud.get(), nullptr);
    EXPECT_TRUE(board->motoAud->isPlaying());
}

TEST_F(BikeSound, TheLevelFollowsTheThrottle) {
    input->leftThrottlePressed = true;
    Run(1);
    EXPECT_NEAR(bike->curLoad, bike->maxLoad, 0.01f);
    const float pulling = Voice().source->volume;
    input->leftThrottlePressed = false;
    Run(1);
    EXPECT_NEAR(bike->curLoad, bike->minLoad, 0.01f);
    const float coasting = Voice().source->volume;
    // Coasting has to be less than half as loud as pulling, yet above zero: letting go of the
    // throttle must not silence the engine.
    EXPECT_GT(pulling, 2 * coasting);
    EXPECT_GT(coasting, 0);
}

TEST_F(BikeSound, WithTheSliderAtZeroTheModuleGetsVolumeZero) {
    input->leftThrottlePressed = true;
    Run(1);
    // The voice has to be loud first, and the throttle stays held, so the silence below comes from
    // the sliders and not from a falling load.
    ASSERT_GT(Voice().volume, 0.5f);
    board->SetSfxVolume(0);
    board->SetMusicVolume(0);
    Run(3);
    // The ceiling is exactly 0 by now, while the two levels ease towards it and need only be under
    // 0.001.
    EXPECT_EQ(bike->curMaxEngineVolume, 0);
    EXPECT_LT(Voice().volume, 1e-3f);
    EXPECT_LT(Voice().source->volume, 1e-3f);
}

TEST_F(BikeSound, TheRevLimiterPulses55And100PercentOn36And60Milliseconds) {
    Run(2);  // the volume settles at curMaxEngineVolume
    bike->isRevLimiterActive = true;
    bike->isRpmLimiterSoundLow = true;
    bike->revLimiterTimer = 0;
    const float full = bike->curMaxEngineVolume * 0.7f;
    // At 7 ms a frame the quiet phase takes 6 frames (42 ms ≥ 36) and the full one 9 (63 ms ≥ 60).
    std::vector<float> sent;
    for (int i = 0; i < 30; ++i) {
        // Each phase is timed from zero. If the 6 ms by which the quiet phase overshoots were
        // carried over, the full phase would need only 54 ms more and end after 8 frames, not 9.
        bike->HandleEngineSound(0.007f);
        sent.push_back(Voice().volume);
    }
    for (int i = 0; i < 30; ++i) {
        // One pulse is 6 + 9 = 15 frames, so 30 frames hold two of them: quiet in 0 to 5 and in 15
        // to 20, full in the rest.
        const bool low = i < 6 || (i >= 15 && i < 21);
        EXPECT_NEAR(sent[i], low ? 0.55f * full : full, 1e-5f) << "frame " << i;
    }
}

TEST_F(BikeSound, TheLimiterAndGearChangesSendThePitch) {
    // No frame runs in this test, so each pitch must be sent by the call itself:
    // CalculateEngineTorque lowers it to 95 percent when the limiter cuts in, ShiftGear ends the
    // limiter and restores it.
    bike->SendEngineSoundPitch();
    EXPECT_FLOAT_EQ(Voice().pitch, bike->engineSoundPitch);
    bike->curRpm = bike->MaxEngineRPM - 50;
    bike->mEngineEngineRadDiff = 0;
    input->gasPressed = true;
    bike->CalculateEngineTorque();
    ASSERT_TRUE(bike->isRevLimiterActive);
    EXPECT_FLOAT_EQ(Voice().pitch, bike->engineSoundPitch * 0.95f);
    bike->ShiftGear(bike->curGear + 1);
    EXPECT_FALSE(bike->isRevLimiterActive);
    EXPECT_FLOAT_EQ(Voice().pitch, bike->engineSoundPitch);
}

TEST_F(BikeSound, AFullChargeWheelieRevsTheSoundTowardsTheTop) {
    bike->wheelieState = WheelieState::Wheeling;
    bike->curWheelieCharge = 1;
    bike->curRpm = 3000;
    bike->curRpmSoundForWheelie = 3000;
    for (int i = 0; i < 120; ++i) bike->HandleEngineSound(1.0f / 60);
    const float top = bike->MaxEngineRPM - 500;
    EXPECT_NEAR(bike->curRpmSoundForWheelie, top, 1);
    EXPECT_NEAR(Voice().rpm, bike->SoundRpm(top), 1);
    // Half a charge starts the floor lower: the sound follows the engine plus a tenth of the top.
    bike->curWheelieCharge = 0.5f;
    for (int i = 0; i < 120; ++i) bike->HandleEngineSound(1.0f / 60);
    // The larger of two floors wins. With a MaxEngineRPM of 10000 they would be 3000 + 1000 = 4000
    // and 0.5 × 9500 = 4750, so the charge decides; below 8125 the engine's term is the larger.
    EXPECT_NEAR(bike->curRpmSoundForWheelie, std::max(3000 + 0.1f * bike->MaxEngineRPM, 0.5f * top), 1);
}

TEST_F(BikeSound, APauseFadesTheEngineOnRealTimeAndPausesItsVoices) {
    Run(2);
    ASSERT_GT(Voice().volume, 0.5f);
    Utility::PauseGame();
    EXPECT_TRUE(Voice().source->isPaused());
    EXPECT_TRUE(board->motoAud->isPaused());
    // Frames go on while the game is paused, so the level can still fade. The sources themselves
    // were paused at once, before any frame.
    world.RunFor(1, 1.0f / 60);
    EXPECT_LT(Voice().volume, 0.01f);
    Utility::ResumeGame();
    EXPECT_TRUE(Voice().source->isPlaying());
    EXPECT_TRUE(board->motoAud->isPlaying());
    Run(2);
    EXPECT_GT(Voice().volume, 0.5f);
}

TEST_F(BikeSound, TheRKeySoundsTheHornWhileHeld) {
    engine::Input::SetKey(engine::KeyCode::R, true);
    Steps(1);
    EXPECT_TRUE(bike->isHorning);
    EXPECT_TRUE(board->motorHornSource->isPlaying());
    Steps(30);
    EXPECT_TRUE(board->motorHornSource->isPlaying());
    engine::Input::SetKey(engine::KeyCode::R, false);
    Steps(1);
    EXPECT_FALSE(bike->isHorning);
    EXPECT_FALSE(board->motorHornSource->isPlaying());
}

// Which of the board's sounds a contact plays.
TEST_F(BikeSound, ContactsPlayTheirSounds) {
    auto playing = [](std::initializer_list<engine::AudioSource*> sources) {
        int n = 0;
        // Adds one for each source that plays, so a check can ask for exactly one of a set without
        // knowing which was picked.
        for (engine::AudioSource* s : sources) n += s->isPlaying();
        return n;
    };
    AudioManager& b = *board;
    auto impacts = [&] { return playing({b.carImpact1Source, b.carImpact2Source, b.carImpact3Source}); };

    // A slow bump into a bus: an impact and one of the bus horns.
    TrafficMover* bus = Vehicle(0, 30, 40);
    bus->hornType = HornType::Bus;
    bike->curSpeed = 60 * kKmh;
    // The gap between the two positions is half a unit less than the sum of the front lengths, so
    // bike and bus overlap by 0.5.
    PlaceBike(0, 30 - bus->frontLength - bike->frontLength + 0.5f);
    Touch(bus);
    EXPECT_EQ(impacts(), 1);
    EXPECT_EQ(playing({b.busHorn1Source, b.busHorn2Source}), 1);
    EXPECT_EQ(playing({b.carHorn1Source, b.carHorn2Source, b.truckHorn1Source, b.truckHorn2Source}), 0);

    // Steering into the border at low speed bounces once and scrapes for as long as it lasts.
    board->StopAll();
    bike->curSpeed = 50 * kKmh;
    input->tilt = 0.5f;
    PlaceBike(kBorder);
    bike->HandleBorders();
    EXPECT_EQ(impacts(), 1);
    EXPECT_TRUE(b.metalScrapeLoopSource->isPlaying());
    // With the board silenced, whatever plays next was started by the second call.
    board->StopAll();
    PlaceBike(kBorder);
    bike->HandleBorders();  // not re-armed yet: no second impact
    EXPECT_EQ(impacts(), 0);
    EXPECT_TRUE(b.metalScrapeLoopSource->isPlaying());
    PlaceBike(0, bike->GetPosZ());
    bike->HandleBorders();
    EXPECT_FALSE(b.metalScrapeLoopSource->isPlaying());

    // Any oncoming contact is a crash.
    board->StopAll();
    TrafficMover* oncoming = Vehicle(0, bike->GetPosZ() + 20, 60, true);
    Touch(oncoming);
    EXPECT_EQ(playing({b.carCrash1Source, b.carCrash2Source, b.carCrash3Source, b.carCrash4Source}), 1);
}

TEST_F(BikeSound, ACrashIntoTheBorderEndsTheScrape) {
    bike->curSpeed = 50 * kKmh;
    input->tilt = 0.5f;
    PlaceBike(kBorder);
    bike->HandleBorders();
    ASSERT_TRUE(board->metalScrapeLoopSource->isPlaying());
    bike->curSpeed = 150 * kKmh;
    // Steps runs the input as well, so the button keeps the bike steering into the border.
    input->rightButtonPressed = true;
    PlaceBike(kBorder);
    Steps(3);
    ASSERT_TRUE(bike->isCrashed);
    EXPECT_FALSE(board->metalScrapeLoopSource->isPlaying());
}

}  // namespace
}  // namespace game::testing
