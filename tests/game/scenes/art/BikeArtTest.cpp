/*
 * Checks how a bike is fitted out for the ride: its cockpit, camera, dial scales, colours and
 * decal, and the lane layout of the road under it. Most tests load a template by model name,
 * instantiate it, then look up children such as "Cockpit/speedDial" by path and read their meshes
 * or materials. What a template builds depends on shared state, namely the catalogue in
 * MotorManager and the static selectedMotorIndex. Tests that change the paint, the decal or the
 * selected bike therefore set these before Instantiate and put them back at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/ColorUtility.h"
#include "engine/data/LogCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/progress/MotorManager.h"
#include "game/ride/bike/BikeTemplate.h"
#include "game/ride/bike/MotorMover.h"
#include "game/ride/camera/CameraMover.h"
#include "game/ride/controls/InputController.h"
#include "game/ride/run/GameStateManager.h"
#include "game/scenes/art/BikeArt.h"
#include "game/scenes/art/DecalArt.h"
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
    // The mover goes on before Dress is called, because Dress has to find it on the bike and
    // connect it: handleWheelTrans must end up as the same handlebar that Dress returns.
    auto* motor = bike->AddComponent<game::MotorMover>();
    motor->SetEnabled(false);
    motor->curSpeed = 0;
    game::CockpitStyle cockpit;
    game::CockpitParts parts = game::BikeArt::Dress(*bike, cockpit);

    EXPECT_EQ(motor->handleWheelTrans, parts.handlebar);
    auto* mover = bike->GetComponent<game::CameraMover>();
    ASSERT_NE(mover, nullptr);
    // The camera is placed by running frames, not by Dress alone, so the distance is measured
    // after a simulated second. The expected point is the bike's position plus cockpit.head,
    // within 0.0001 units.
    engine.RunFor(1);
    EXPECT_LT(Vector3::Distance(camObj->transform()->position(), bike->transform()->position() + cockpit.head), 1e-4f);
}

// Every bike of the catalogue prints its dials on the scales its needles turn on, its speed dial
// reaches the bike's top speed at full upgrade and its rpm dial past the engine's limit, so the
// needles never leave the print.
TEST(BikeArt, EveryBikePrintsTheScalesItsNeedlesUse) {
    engine::Engine engine;
    const std::vector<game::MotorProperties> catalogue = game::MotorManager::Instance()->motorProperties;
    ASSERT_FALSE(catalogue.empty());
    // Both the vector and each entry are copies, so raising the upgrade level below leaves the
    // shared catalogue as it was.
    for (game::MotorProperties stats : catalogue) {
        SCOPED_TRACE(stats.modelName);
        GameObject* bike = game::BikeTemplate::Load(stats.modelName).Instantiate();
        auto* motor = bike->GetComponent<game::MotorMover>();
        ASSERT_NE(motor, nullptr);
        // The upgrade level must be set before ApplyStats, since the mover takes its figures from
        // the stats passed there. Full upgrade is the hardest case for the speed dial, which must
        // still reach GetMaxSpeedKmh.
        stats.powerUpgradeCur = stats.powerUpgradeMax;
        motor->ApplyStats(stats);
        EXPECT_GE(motor->maxAnalogSpeedIndicatorValue, motor->GetMaxSpeedKmh());
        EXPECT_GT(motor->maxAnalogRpmIndicatorValue, motor->MaxEngineRPM);
        EXPECT_EQ(motor->analogSpeedIndicator->parent(), bike->transform()->Find("Cockpit/speedDial"));
        struct Dial {
            const char* path;
            float max, unit;
        };
        // The unit turns a dial's end value into the numbers printed on it: an rpm dial ending at
        // 12000 is labelled up to 12, while speeds are printed as they are.
        for (Dial d : {Dial{"Cockpit/speedDial", motor->maxAnalogSpeedIndicatorValue, 1},
                       Dial{"Cockpit/rpmDial", motor->maxAnalogRpmIndicatorValue, 1000}}) {
            engine::Transform* dial = bike->transform()->Find(d.path);
            ASSERT_NE(dial, nullptr) << d.path;
            const float step = game::CockpitArt::ScaleStep(d.max / d.unit);
            // Finds the last number that fits on the dial. An end of 220 has a step of 30, so 7.33
            // steps round down to 7 and the top label is 210; label240 must then be missing. The
            // small 1e-3 keeps a quotient such as 6.9999, meant to be 7, from losing its last
            // step.
            const long top = std::lround(std::floor(d.max / d.unit / step + 1e-3f) * step);
            EXPECT_NE(dial->Find("label" + std::to_string(top)), nullptr) << d.path << " " << top;
            EXPECT_EQ(dial->Find("label" + std::to_string(std::lround(static_cast<float>(top) + step))), nullptr) << d.path;
        }
        GameObject::Destroy(bike);
    }
}

// A template's cockpit colours reach the dials and, unless the rider painted the bike, the paint;
// a dial end that is not above zero is refused with a warning and the bike keeps its built-in scale.
TEST(BikeArt, RideTemplatesGiveTheCockpitItsColoursAndRefuseEmptyScales) {
    engine::Engine engine;
    auto colourOf = [](const char* text) {
        engine::Color c;
        EXPECT_TRUE(engine::ColorUtility::TryParseHtmlString(text, c)) << text;
        return c;
    };
    // Looks for an exact match among the mesh's vertex colours, so one vertex in that colour is
    // enough. The path must exist and carry a renderer, because neither lookup is checked for
    // null.
    auto shows = [](GameObject* bike, const char* path, engine::Color c) {
        const auto& colours = bike->transform()->Find(path)->gameObject()->GetComponent<engine::MeshRenderer>()->mesh->colors;
        return std::find(colours.begin(), colours.end(), c) != colours.end();
    };
    game::MotorManager* catalogue = game::MotorManager::Instance();
    const int saved = game::GameStateManager::selectedMotorIndex;
    game::GameStateManager::selectedMotorIndex = 0;  // some other bike is the rider's
    GameObject* cafe = game::BikeTemplate::Load("cafe_650").Instantiate();
    EXPECT_TRUE(shows(cafe, "Cockpit/body", colourOf("#6B4226")));
    EXPECT_TRUE(shows(cafe, "Cockpit/speedDial", colourOf("#EDE6D2")));

    // A reference into the shared catalogue, not a copy: the colour index written through it is
    // what the next Instantiate reads, and it has to be restored afterwards.
    game::MotorProperties& chosen = *catalogue->GetMotoByIndex(3);
    ASSERT_EQ(chosen.modelName, "cafe_650");
    const int savedColour = chosen.currentColorIndex;
    chosen.currentColorIndex = 2;
    game::GameStateManager::selectedMotorIndex = 3;
    GameObject* painted = game::BikeTemplate::Load("cafe_650").Instantiate();
    // With this bike now the rider's, colour index 2 picks the third entry of its colour list, and
    // that paint replaces the template's brown on the body.
    EXPECT_TRUE(shows(painted, "Cockpit/body", colourOf(chosen.listColorByMoto[2].c_str())));
    EXPECT_FALSE(shows(painted, "Cockpit/body", colourOf("#6B4226")));
    chosen.currentColorIndex = savedColour;
    game::GameStateManager::selectedMotorIndex = saved;

    game::MotorMover m;
    // The capture has to exist before Configure runs, or the warning would be logged with nothing
    // listening.
    LogCapture log;
    game::BikeTemplate::Configure(
        m, nlohmann::json::parse(R"({"maxAnalogSpeedIndicatorValue": 0, "maxAnalogRpmIndicatorValue": 12000})"));
    // The refused zero leaves the mover's built-in 360 in place, and the valid rpm end in the same
    // JSON is still applied: one bad value does not discard the rest.
    EXPECT_EQ(m.maxAnalogSpeedIndicatorValue, 360);
    EXPECT_EQ(m.maxAnalogRpmIndicatorValue, 12000);
    EXPECT_TRUE(log.Contains(LogCapture::Level::Warning, "maxAnalogSpeedIndicatorValue"));
}

// The decal chosen in the garage is worn on the tank top in the ride too, in the bike's paint;
// a bike that owns none, or a template of another bike than the rider's, shows plain paint.
TEST(BikeArt, TheRidersBikeWearsTheDecalChosenInTheGarage) {
    engine::Engine engine;
    // Returns null when the cockpit has no "tank" child, which is how these checks recognise a
    // bike in plain paint.
    auto tankOf = [](GameObject* bike) -> engine::MeshRenderer* {
        engine::Transform* t = bike->transform()->Find("Cockpit/tank");
        return t ? t->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
    };
    game::MotorProperties& chosen = *game::MotorManager::Instance()->GetMotoByIndex(3);
    ASSERT_EQ(chosen.modelName, "cafe_650");
    // A full copy of the entry, because the owned decals, the decal index and the colour index are
    // all changed below; assigning it back restores them together.
    const game::MotorProperties saved = chosen;
    const int savedIndex = game::GameStateManager::selectedMotorIndex;
    game::GameStateManager::selectedMotorIndex = 3;

    chosen.decalOwned.clear();
    EXPECT_EQ(tankOf(game::BikeTemplate::Load("cafe_650").Instantiate()), nullptr) << "no decal owned";

    // The decal must be both owned and selected to be worn, so 4 appears in the owned list as well
    // as in the current index.
    chosen.decalOwned = {0, 4};
    chosen.currentDecalIndex = 4;
    chosen.currentColorIndex = 1;
    engine::MeshRenderer* tank = tankOf(game::BikeTemplate::Load("cafe_650").Instantiate());
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->material()->mainTexture, game::DecalArt::Texture(4));
    engine::Color paint;
    ASSERT_TRUE(engine::ColorUtility::TryParseHtmlString(chosen.listColorByMoto[1], paint));
    const auto& colours = tank->mesh->colors;
    EXPECT_NE(std::find(colours.begin(), colours.end(), paint), colours.end());
    // The design itself is mapped, not only the texture's blank border.
    const auto& uvs = tank->mesh->uvs;
    EXPECT_TRUE(std::any_of(uvs.begin(), uvs.end(), [](engine::Vector2 uv) { return uv.x > 0.9f; }));
    EXPECT_TRUE(std::any_of(uvs.begin(), uvs.end(), [](engine::Vector2 uv) { return uv.y > 0.9f; }));

    // The decal and the selected index 3 are still in force here, so a missing tank shows that the
    // choice is tied to the rider's own model and does not spill onto other templates.
    GameObject* other = game::BikeTemplate::Load("scoot_125").Instantiate();
    EXPECT_EQ(tankOf(other), nullptr) << "another bike's template";

    chosen = saved;
    game::GameStateManager::selectedMotorIndex = savedIndex;
}

// A known segment name yields borders placed evenly about x = 0, with one centre line between the
// two directions. An unknown name is not an error: it logs a warning that names the segment and
// falls back to four lanes with the same right border of 5.92368.
TEST(BikeArt, RoadLayoutsComeFromTheTrafficData) {
    game::RoadLayout city = game::RoadLayout::FromSegment("City_TwoWay", game::Location::City);
    EXPECT_NEAR(city.leftBorder, -5.92368f, 1e-4f);
    EXPECT_NEAR(city.rightBorder, 5.92368f, 1e-4f);
    ASSERT_EQ(game::RoadArt::CentreLines(city).size(), 1u);
    EXPECT_EQ(game::RoadArt::DashedLines(city).size(), 2u);  // one between the two lanes of each side

    LogCapture log;
    game::RoadLayout fallback = game::RoadLayout::FromSegment("Nowhere", game::Location::Winter);
    EXPECT_TRUE(log.Contains(LogCapture::Level::Warning, "Nowhere"));
    EXPECT_EQ(fallback.lanes.size(), 4u);
    EXPECT_NEAR(fallback.rightBorder, 5.92368f, 1e-4f);
}

}  // namespace
