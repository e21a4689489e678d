/*
 * Checks what the rider sees on the bike: headlight, sun, read-out colours, gloves, hand
 * animations and spinning wheels. The fixture sets the time of day and creates a sun before the
 * ride starts, because the bike picks up both during its start. Some tests then compare the state
 * left by that start, while others change fields and call SetUpLights, HandleHands or HandleWheels
 * directly. Glove choice, time of day and render settings are global, so they have to be set
 * before the ride starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"
#include "game/ride/run/RideFixture.h"
#include "game/scenes/art/ArtMaterials.h"

namespace game::testing {

// A ride at a time of day, in a scene with a sun.
class BikeLightsTest : public RideTest {
protected:
    // The glove index and the render settings outlive the ride, so they are put back to keep them
    // from leaking into later tests.
    void TearDown() override {
        Globals::selectedGloveIndex = 0;
        engine::RenderSettings::Reset();
        RideTest::TearDown();
    }
    void StartAt(TimeOfDay timeOfDay) {
        GameStateManager::timeOfDay = timeOfDay;
        sun = engine::GameObject::Create("Directional light")->AddComponent<engine::Light>();
        StartRide();
    }
    // Needs a non-null spotLight. The light can be read even while its object is switched off, as
    // the noon and evening cases do.
    engine::Light* Headlight() const { return bike->spotLight->GetComponent<engine::Light>(); }

    // Stays null in tests that call StartRide directly, which is how a scene without a sun is
    // made.
    engine::Light* sun = nullptr;
};

// Supplies the suffix of the parameterised test names, which may hold only letters, digits and
// underscores.
std::string TimeOfDayName(TimeOfDay t) {
    return t == TimeOfDay::Noon ? "Noon" : t == TimeOfDay::Evening ? "Evening" : "Night";
}

// What the bike should set up for one time of day. The colour factor is used for red, green and
// blue alike, so the stored sun colour is a grey.
struct TimeOfDayCase {
    TimeOfDay timeOfDay;
    bool headlightOn;
    float sunIntensity, colourFactor;
};

class BikeLightsByTimeTest : public BikeLightsTest, public ::testing::WithParamInterface<TimeOfDayCase> {};

TEST_P(BikeLightsByTimeTest, HeadlightSunAndReadOutsFollowTheTimeOfDay) {
    const TimeOfDayCase c = GetParam();
    // Set before the start, because the bike takes its copy of the ambient colour then.
    engine::RenderSettings::ambientLight = {0.1f, 0.2f, 0.3f, 1};
    StartAt(c.timeOfDay);
    ASSERT_NE(bike->spotLight, nullptr);
    EXPECT_EQ(bike->spotLight->activeSelf(), c.headlightOn);
    EXPECT_FLOAT_EQ(Headlight()->intensity, 4.2f);
    EXPECT_FLOAT_EQ(Headlight()->spotAngle, 65);
    EXPECT_FLOAT_EQ(Headlight()->range, 60);
    // The state is Closed at night as well, so it does not tell whether the headlight is on;
    // activeSelf does.
    EXPECT_EQ(bike->spotLightState, MotorMover::SpotLightState::Closed);
    EXPECT_EQ(bike->directionalLight, sun);
    EXPECT_FLOAT_EQ(sun->intensity, c.sunIntensity);
    EXPECT_EQ(bike->orjDirectionalColor, (engine::Color{c.colourFactor, c.colourFactor, c.colourFactor, 1}));
    EXPECT_EQ(bike->orjAmbientColor, (engine::Color{0.1f, 0.2f, 0.3f, 1}));

    const engine::Color day{1, 0, 0, 1}, night{0, 0, 1, 1};
    bike->digitalIndicatorColorDay = day;
    bike->digitalIndicatorColorNight = night;
    // The start has already coloured the read-outs, so the setup must run again to use the new
    // colours. Evening takes the night colour although its headlight is off.
    bike->SetUpLights();
    const engine::Color expected = c.timeOfDay == TimeOfDay::Noon ? day : night;
    ASSERT_TRUE(bike->hasDigitalSpeedIndicator && bike->hasDigitalRpmIndicator && bike->hasDigitalGearIndicator);
    EXPECT_EQ(bike->digitalSpeedIndicatorText->color, expected);
    EXPECT_EQ(bike->digitalRpmIndicatorText->color, expected);
    EXPECT_EQ(bike->digitalGearIndicatorText->color, expected);
}

// The evening keeps the headlight off: only the night switches it on.
INSTANTIATE_TEST_SUITE_P(TimesOfDay, BikeLightsByTimeTest,
                         ::testing::Values(TimeOfDayCase{TimeOfDay::Noon, false, 1.2f, 1.0f},
                                           TimeOfDayCase{TimeOfDay::Evening, false, 0.4f, 0.6f},
                                           TimeOfDayCase{TimeOfDay::Night, true, 0.2f, 0.26f}),
                         [](const auto& info) { return TimeOfDayName(info.param.timeOfDay); });

TEST_F(BikeLightsTest, WithoutASunOrHeadlightTheBikeStillStarts) {
    GameStateManager::timeOfDay = TimeOfDay::Night;
    StartRide();
    // Removes the headlight as well, so the second setup and the five steps below run with both
    // lights null. The directional colour still follows the time of day: 0.26 for night.
    bike->spotLight = nullptr;
    bike->SetUpLights();
    EXPECT_EQ(bike->directionalLight, nullptr);
    EXPECT_EQ(bike->orjDirectionalColor, (engine::Color{0.26f, 0.26f, 0.26f, 1}));
    Steps(5);
}

TEST_F(BikeLightsTest, BothHandsWearTheSelectedGlove) {
    Globals::selectedGloveIndex = 3;
    StartAt(TimeOfDay::Noon);
    for (engine::GameObject* hand : {bike->leftHandMesh, bike->rightHandMesh}) {
        ASSERT_NE(hand, nullptr);
        auto renderers = hand->GetComponentsInChildren<engine::MeshRenderer>(true);
        ASSERT_FALSE(renderers.empty());
        // The selected index counts from 0 and the materials from 1, so index 3 wears glove 4.
        for (engine::MeshRenderer* r : renderers) EXPECT_EQ(r->material(), ArtMaterials::Glove(4).get());
    }
}

TEST_F(BikeLightsTest, AGloveWithoutMaterialLeavesTheHandsAsBuilt) {
    Globals::selectedGloveIndex = ArtMaterials::kGloveCount;  // one past the last glove
    StartAt(TimeOfDay::Noon);
    for (engine::MeshRenderer* r : bike->leftHandMesh->GetComponentsInChildren<engine::MeshRenderer>(true))
        EXPECT_EQ(r->material(), ArtMaterials::Glove().get());
}

TEST_F(BikeLightsTest, HandsFollowThrottleBrakeAndGearChanges) {
    StartAt(TimeOfDay::Noon);
    engine::Animator* right = bike->rightHandAnimator;
    engine::Animator* left = bike->leftHandAnimator;
    ASSERT_TRUE(right && left);
    const int brake = engine::Animator::StringToHash("brake");
    const int clutch = engine::Animator::StringToHash("activateClutch");
    // The trigger counts below are looked up by this hash, so they mean nothing unless the bike
    // uses the same id.
    ASSERT_EQ(bike->brakeAnimationId, brake);
    auto step = [&](bool gas, bool brakeHeld) {
        input->gasPressed = gas;
        input->brakePressed = brakeHeld;
        bike->HandleHands();
    };
    step(true, false);
    EXPECT_TRUE(right->GetBool("throttle"));
    step(false, true);
    EXPECT_FALSE(right->GetBool("throttle"));
    // The brake is a trigger fired when the pedal goes down, not while it is held. Counting starts
    // after the first press: holding and releasing add nothing, and the next press adds one.
    const int pulls = right->TriggerCount(brake);
    step(false, true);  // held: no second pull
    step(false, false);
    EXPECT_EQ(right->TriggerCount(brake), pulls);
    step(false, true);
    EXPECT_EQ(right->TriggerCount(brake), pulls + 1);

    const int clutches = left->TriggerCount(clutch);
    bike->ShiftGear(bike->curGear);  // the same gear is no change
    EXPECT_EQ(left->TriggerCount(clutch), clutches);
    // Picks 3 from gear 2 and otherwise 2, so the target always differs from the current gear.
    bike->ShiftGear(bike->curGear == 2 ? 3 : 2);
    EXPECT_EQ(left->TriggerCount(clutch), clutches + 1);
}

TEST_F(BikeLightsTest, WheelsSpinAboutTheirOwnAxleWithSpeed) {
    StartAt(TimeOfDay::Noon);
    engine::Transform* wheel = engine::GameObject::Create("wheel", bike->transform())->transform();
    // The quarter turn makes the wheel's axle differ from the bike's forward axis, so a spin about
    // the wrong axis would show.
    wheel->SetLocalEulerAngles({0, 90, 0});
    bike->objWheel = {wheel};
    bike->curSpeed = 20;  // 50 km/h: 50 x 0.5 x 50 x 0.02 = 25 degrees a step
    // The axle must stay put while the spoke, at a right angle to it, shows how far the wheel has
    // turned.
    const engine::Vector3 axle = wheel->forward(), spoke = wheel->right();

    bike->HandleWheels(0.02f);
    EXPECT_EQ(wheel->right(), spoke) << "off unless the bike asks for spinning wheels";

    bike->wheelRotate = true;
    bike->HandleWheels(0.02f);
    EXPECT_NEAR((wheel->forward() - axle).Magnitude(), 0, 1e-5f);
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos returns
    // NaN, hence the clamp. The angle has no sign, so the direction of the spin is not checked.
    const float turned = std::acos(std::clamp(engine::Vector3::Dot(wheel->right(), spoke), -1.0f, 1.0f));
    EXPECT_NEAR(turned * 57.29578f, 25, 0.05f);
}

}  // namespace game::testing
