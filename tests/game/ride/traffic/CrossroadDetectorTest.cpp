/*
 * Moves a bike along a road with one crossroad trigger and checks that the shared flag follows it
 * in and out.
 */
#include <gtest/gtest.h>

#include "engine/core/Collider.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/traffic/CrossroadDetector.h"

using namespace game;

TEST(CrossroadDetector, FlagsTheBikeInsideTheCrossroad) {
    engine::Engine engine;
    GameStateManager::isInCrossroad = false;
    engine::GameObject* roadPiece = engine::GameObject::Create("Road");
    roadPiece->transform()->SetPosition({0, 0, 60});
    // The offset is local to the road piece: 60 + 40 puts the centre at z 100, and a depth of 10
    // covers 95 to 105.
    CrossroadDetector::Place(roadPiece->transform(), {0, 0, 40}, {12, 2, 10});
    engine::GameObject* bike = engine::GameObject::Create("Bike");
    bike->AddComponent<engine::Collider>();
    bike->AddComponent<engine::Rigidbody>();

    std::vector<bool> inside;
    for (float z : {80.0f, 97.0f, 100.0f, 104.0f, 106.0f}) {
        bike->transform()->SetPosition({1, 0, z});
        // A frame must run after each move before the flag is read.
        engine.Frame(0.02f);
        inside.push_back(GameStateManager::isInCrossroad);
    }
    EXPECT_EQ(inside, (std::vector<bool>{false, true, true, true, false}));
}
