#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/LogCapture.h"
#include "engine/render/Camera.h"
#include "game/ride/bike/BikeTemplate.h"
#include "game/ride/bike/MotorMover.h"
#include "game/ride/camera/CameraMover.h"
#include "game/ride/controls/InputController.h"
#include "game/ride/run/GameStateManager.h"
#include "game/scenes/art/BikeArt.h"
#include "game/scenes/art/RoadArt.h"

namespace {

using engine::GameObject;
using engine::Vector3;

TEST(BikeArt, GivesTheBikeItsCockpitAndACameraThatRidesAtTheRidersEyes) {
    engine::Engine engine;
    game::GameStateManager::gameState = game::GameState::Running;
    GameObject::Create("InputController")->AddComponent<game::InputController>()->SetEnabled(false);
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->AddComponent<engine::Camera>();

    GameObject* bike = GameObject::Create("Bike");
    bike->transform()->SetPosition({1.48092f, 0, 40});
    auto* motor = bike->AddComponent<game::MotorMover>();
    motor->SetEnabled(false);
    motor->curSpeed = 0;
    game::CockpitStyle cockpit;
    game::CockpitParts parts = game::BikeArt::Dress(*bike, cockpit);

    EXPECT_EQ(motor->handleWheelTrans, parts.handlebar);
    auto* mover = bike->GetComponent<game::CameraMover>();
    ASSERT_NE(mover, nullptr);
    engine.RunFor(1);
    EXPECT_LT(Vector3::Distance(camObj->transform()->position(), bike->transform()->position() + cockpit.head), 1e-4f);
}

// Every ride template prints its dials on the scales its needles turn on, and its rpm dial
// reaches past the engine's limit so the needle never leaves the print.
TEST(BikeArt, EveryRideTemplatePrintsTheScalesItsNeedlesUse) {
    for (const char* model : {"scoot_125", "street_300", "roadster_500", "cafe_650", "naked_750", "sport_600",
                              "tourer_900", "super_1000", "hyper_1300", "apex_r"}) {
        SCOPED_TRACE(model);
        engine::Engine engine;
        GameObject* bike = game::BikeTemplate::Load(model).Instantiate();
        auto* motor = bike->GetComponent<game::MotorMover>();
        ASSERT_NE(motor, nullptr);
        EXPECT_GT(motor->maxAnalogRpmIndicatorValue, motor->MaxEngineRPM);
        EXPECT_EQ(motor->analogSpeedIndicator->parent(), bike->transform()->Find("Cockpit/speedDial"));
        struct Dial {
            const char* path;
            float max, unit;
        };
        for (Dial d : {Dial{"Cockpit/speedDial", motor->maxAnalogSpeedIndicatorValue, 1},
                       Dial{"Cockpit/rpmDial", motor->maxAnalogRpmIndicatorValue, 1000}}) {
            engine::Transform* dial = bike->transform()->Find(d.path);
            ASSERT_NE(dial, nullptr) << d.path;
            const float step = game::CockpitArt::ScaleStep(d.max / d.unit);
            const long top = std::lround(std::floor(d.max / d.unit / step + 1e-3f) * step);
            EXPECT_NE(dial->Find("label" + std::to_string(top)), nullptr) << d.path << " " << top;
            EXPECT_EQ(dial->Find("label" + std::to_string(std::lround(static_cast<float>(top) + step))), nullptr) << d.path;
        }
    }
}

TEST(BikeArt, RoadLayoutsComeFromTheTrafficData) {
    game::RoadLayout city = game::RoadLayout::FromSegment("City_TwoWay", game::Location::City);
    EXPECT_NEAR(city.leftBorder, -2.96184f, 1e-4f);
    EXPECT_NEAR(city.rightBorder, 2.96184f, 1e-4f);
    ASSERT_EQ(game::RoadArt::CentreLines(city).size(), 1u);
    EXPECT_TRUE(game::RoadArt::DashedLines(city).empty());

    LogCapture log;
    game::RoadLayout fallback = game::RoadLayout::FromSegment("Nowhere", game::Location::Winter);
    EXPECT_TRUE(log.Contains(LogCapture::Level::Warning, "Nowhere"));
    EXPECT_EQ(fallback.lanes.size(), 4u);
    EXPECT_NEAR(fallback.rightBorder, 5.92368f, 1e-4f);
}

}  // namespace
