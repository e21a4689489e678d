/*
 * Checks how the garage's front and rear lens flares dim as the camera moves away. The fixture
 * shares one camera between them through static fields and gives each its own pivot; the test
 * moves the camera, runs a frame and reads the brightness. The expected value is the start
 * brightness minus the squared distance over 70, with zero as the floor.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "game/ride/bike/FrontLens.h"
#include "game/ride/bike/RearLensFlare.h"

namespace game {
namespace {

class GarageLensFlareTest : public ::testing::Test {
protected:
    void SetUp() override {
        camera = engine::GameObject::Create("GarageCamera");
        frontPivot = engine::GameObject::Create("FrontPivot");
        rearPivot = engine::GameObject::Create("RearPivot");
        rearPivot->transform()->SetPosition({0, 0, -2});
        FrontLens::camera = RearLensFlare::camera = camera;
        FrontLens::pivot = frontPivot;
        RearLensFlare::pivot = rearPivot;
        engine::GameObject* bike = engine::GameObject::Create("Bike");
        front = Flare<FrontLens>(bike, "front");
        rear = Flare<RearLensFlare>(bike, "rear");
        world.Frame(0.02f);
    }
    template <class T>
    engine::LensFlare* Flare(engine::GameObject* bike, const char* name) {
        engine::GameObject* g = engine::GameObject::Create(name, bike->transform());
        // Set before the fading component is added, because this 2 is the start brightness it
        // subtracts from.
        g->AddComponent<engine::LensFlare>()->brightness = 2;
        g->AddComponent<T>();
        return g->GetComponent<engine::LensFlare>();
    }
    float BrightnessAt(engine::Vector3 cameraAt, engine::LensFlare* flare) {
        camera->transform()->SetPosition(cameraAt);
        world.Frame(0.02f);
        return flare->brightness;
    }

    engine::Engine world;
    engine::GameObject *camera = nullptr, *frontPivot = nullptr, *rearPivot = nullptr;
    engine::LensFlare *front = nullptr, *rear = nullptr;
};

TEST_F(GarageLensFlareTest, FadesWithTheSquareOfTheCameraDistanceFromItsOwnPivot) {
    // Zero is reached where d * d / 70 = 2, so at d = sqrt(140), about 11.83.
    const float fadedOut = std::sqrt(70.0f * 2);  // start brightness 2
    EXPECT_FLOAT_EQ(BrightnessAt({0, 0, 0}, front), 2);
    EXPECT_FLOAT_EQ(BrightnessAt({0, 7, 0}, front), 2 - 49.0f / 70);
    EXPECT_NEAR(BrightnessAt({0, fadedOut - 0.01f, 0}, front), 0, 5e-3f);
    EXPECT_GT(front->brightness, 0);
    EXPECT_FLOAT_EQ(BrightnessAt({0, fadedOut, 0}, front), 0);
    EXPECT_FLOAT_EQ(BrightnessAt({0, 40, 0}, front), 0);
    // The rear flare measures from the rear pivot, two units behind.
    EXPECT_FLOAT_EQ(BrightnessAt({0, 0, -2}, rear), 2);
    // The camera is now two units from the front pivot, which costs that flare 4 / 70.
    EXPECT_FLOAT_EQ(front->brightness, 2 - 4.0f / 70);
}

}  // namespace
}  // namespace game
