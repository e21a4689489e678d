/*
 * Rides a bike along a road of two pieces and checks that the rear one moves to the front once its
 * end marker is behind the bike. The loop keeps its pieces in stands with the rear one first, so a
 * move also swaps the two entries. Both the order and the positions are checked after the frames
 * have run.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/ride/world/MapLoop.h"
#include "game/ride/world/MapLoopObject.h"

using namespace engine;
using namespace game;

namespace {

// Two 100-long pieces laid end to end from z = 0, their end markers 3 units to the side.
struct Road {
    // Declared first, so that the engine exists before the bike below is created.
    Engine engine;
    GameObject* bike = GameObject::Create("Bike");
    MapLoop* loop = nullptr;
    MapLoopObject* a = nullptr;
    MapLoopObject* b = nullptr;

    Road() {
        bike->SetTag("Motor");
        a = MakePiece("A", 0);
        b = MakePiece("B", 100);
        loop = GameObject::Create("MapLoop")->AddComponent<MapLoop>();
        loop->stands = {a, b};
        engine.RunFrames(1);
    }
    MapLoopObject* MakePiece(const char* name, float z) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({0, 0, z});
        auto* piece = go->AddComponent<MapLoopObject>();
        GameObject* marker = GameObject::Create("end", go->transform());
        marker->transform()->SetLocalPosition({3, 0, 100});
        piece->end = marker->transform();
        return piece;
    }
    void BikeAt(float z) {
        bike->transform()->SetPosition({0, 0, z});
        engine.RunFrames(2);
    }
};

}  // namespace

TEST(MapLoop, PiecesLeapfrogOnlyOnceTheBikePassesTheRearPiecesEnd) {
    Road road;
    road.BikeAt(100);  // exactly at the end: not beyond it
    EXPECT_EQ(road.loop->stands[0], road.a);
    // posZ holds the z of the rear piece's end, the value the bike has to exceed.
    EXPECT_FLOAT_EQ(road.loop->posZ, 100);

    road.BikeAt(100.5f);
    ASSERT_EQ(road.loop->stands[0], road.b);
    EXPECT_EQ(road.loop->stands[1], road.a);
    // The piece starts where the other ends, at its own marker's x and y.
    EXPECT_FLOAT_EQ(road.a->transform()->position().z, 200);
    EXPECT_FLOAT_EQ(road.a->transform()->position().x, 3);
    EXPECT_FLOAT_EQ(road.a->GetEndZ(), 300);

    // B is now the rear piece and ends at 200, so it moves to A's end at 300.
    road.BikeAt(201);
    EXPECT_EQ(road.loop->stands[0], road.a);
    EXPECT_FLOAT_EQ(road.b->transform()->position().z, 300);
}

TEST(MapLoop, WithoutTwoPiecesOrABikeNothingMoves) {
    Road road;
    road.loop->stands = {road.a};
    // 150 is past A's end at 100, so with a second piece A would move.
    road.BikeAt(150);
    EXPECT_FLOAT_EQ(road.a->transform()->position().z, 0);

    road.loop->stands = {road.a, road.b};
    GameObject::Destroy(road.bike);
    road.engine.RunFrames(2);
    EXPECT_FLOAT_EQ(road.a->transform()->position().z, 0);
}
