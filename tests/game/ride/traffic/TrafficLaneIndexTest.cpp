/*
 * Compares the spawner's two lane queries, whether a lane is free at a point and which vehicle is
 * next in front, with a plain walk over the whole pool. ExpectSameAnswers puts the same random
 * questions to both, and MidStepAsker calls it from FixedUpdate so that answers are also compared
 * between two changes in one physics step. Both tests first build the pool without spawning, then
 * alternate changes to the vehicles with questions. The generators have fixed seeds, so a failing
 * sequence repeats.
 */
#include <random>

#include "tests/game/ride/traffic/TrafficFixture.h"

using namespace traffic_test;

namespace {

// The answers as a walk through the whole pool gives them, in pool order.
struct Walk {
    // A reference, not a copy: the walk reads the vehicles as they are at the moment of the
    // question.
    const std::vector<TrafficVehicle>& pool;

    // A vehicle blocks both the lane it is in and the one it is moving into, but only on its own
    // side of the road.
    bool LaneFree(int laneId, bool opposite, float pointZ) const {
        for (const TrafficVehicle& v : pool) {
            const TrafficMover& m = *v.trafficMover;
            if (!m.isActive || m.isOnOppositeLane != opposite) continue;
            if (m.laneId != laneId && m.occupyingLaneId != laneId) continue;
            // Both ends are open: with frontLength 5 the reach is 35, so a vehicle at 100 blocks
            // points between 65 and 135, while 65 and 135 themselves are free.
            const float z = m.GetPosZ(), reach = m.frontLength + 30;
            if (z - reach < pointZ && pointZ < z + reach) return false;
        }
        return true;
    }
    // Measures from frontZ to the rear of the nearest vehicle ahead in laneId or occ, where a
    // negative occ means no second lane. Distance and speed stay at 999999 when nobody qualifies.
    void Front(int tIndex, int laneId, int occ, float frontZ, float& dist, float& spd, bool& inside) const {
        dist = spd = 999999;
        inside = false;
        for (const TrafficVehicle& v : pool) {
            const TrafficMover& m = *v.trafficMover;
            if (m.trafficIndex == tIndex || !m.isActive || m.isOnOppositeLane) continue;
            // Without the occ >= 0 guard, an occ of -1 would match vehicles whose own
            // occupyingLaneId is -1.
            if (!(m.laneId == laneId || m.occupyingLaneId == laneId ||
                  (occ >= 0 && (m.laneId == occ || m.occupyingLaneId == occ))))
                continue;
            const float z = m.GetPosZ(), rear = z - m.frontLength, front = z + m.frontLength;
            // The first overlapping vehicle in pool order settles the answer, even over a nearer
            // one seen earlier. A rear exactly at frontZ is no overlap: it falls through to the
            // next test and gives distance 0 with inside still false.
            if (rear < frontZ && frontZ < front) {
                inside = true;
                spd = m.curSpeed;
                dist = 0;
                return;
            }
            // The strict comparison lets the earlier vehicle in the pool win a tie, which decides
            // whose speed is reported.
            if (rear >= frontZ && rear - frontZ < dist) dist = rear - frontZ, spd = m.curSpeed;
        }
    }
};

// Asks the spawner and the walk the same questions about the road as it stands.
void ExpectSameAnswers(TrafficManager& spawner, std::mt19937& rng, int questions) {
    const Walk walk{spawner.trafficVehicles};
    const int n = static_cast<int>(spawner.trafficVehicles.size());
    for (int q = 0; q < questions; ++q) {
        // Lanes run from 0 to 3 and occ from -1 to 3; no vehicle in these tests uses lane 3, so
        // empty lanes are asked about too.
        const int lane = static_cast<int>(rng() % 4), occ = static_cast<int>(rng() % 5) - 1;
        const float z = static_cast<float>(rng() % 120) * 2.5f;  // on the vehicles' grid: ties and touching ends
        const bool opposite = rng() % 2;
        EXPECT_EQ(spawner.IsLaneAvailableOnPoint(lane, opposite, z), walk.LaneFree(lane, opposite, z))
            << "lane " << lane << (opposite ? " oncoming" : "") << " at " << z;
        const int asker = static_cast<int>(rng() % static_cast<unsigned>(n));
        float d1, s1, d2, s2;
        bool in1, in2;
        spawner.GetFrontVehicleDistanceAndSpeed(asker, lane, occ, z, d1, s1, in1);
        walk.Front(asker, lane, occ, z, d2, s2, in2);
        EXPECT_EQ(in1, in2) << "lane " << lane << "/" << occ << " at " << z;
        // Exact comparison works because positions and lengths here are multiples of 0.25, which
        // float holds without rounding.
        EXPECT_EQ(d1, d2) << "lane " << lane << "/" << occ << " at " << z;
        EXPECT_EQ(s1, s2) << "lane " << lane << "/" << occ << " at " << z;
    }
}

// Changes the road from inside a physics step and asks again after each change, so a stale
// index would show.
struct MidStepAsker : engine::Component {
    TrafficManager* spawner = nullptr;
    // Shared with the test body, so the order of draws in both places determines the whole
    // sequence.
    std::mt19937* rng = nullptr;
    // Lets a test prove that the questions inside the steps were really asked.
    int steps = 0;
    bool changes = true;
    void FixedUpdate() override {
        ++steps;
        auto& pool = spawner->trafficVehicles;
        ExpectSameAnswers(*spawner, *rng, 20);
        if (!changes) return;
        TrafficMover& m = *pool[(*rng)() % pool.size()].trafficMover;
        if (m.isActive) {
            // The next lane wraps round, so from lane 2 the vehicle heads for lane 0. Vehicles
            // already changing lane or oncoming go back to the pool instead.
            if (!m.isOnOppositeLane && m.occupyingLaneId < 0) m.StartChangingLane((m.laneId + 1) % 3, 0);
            else m.Deactivate(true);
        } else {
            m.Activate(static_cast<int>((*rng)() % 3), false, {0, 0, static_cast<float>((*rng)() % 120) * 2.5f}, false);
        }
        ExpectSameAnswers(*spawner, *rng, 20);
    }
};

TEST_F(TrafficFixture, LaneAnswersAreThoseOfAWalkThroughThePoolAlsoWithinAStep) {
    std::vector<VehicleTemplate> templates;
    // Lengths cycle through 2.5, 3.75, 5 and 6.25, so the order of rears in a lane can differ from
    // the order of centres.
    for (int i = 0; i < 40; ++i) templates.push_back(Template("car" + std::to_string(i), 2.5f + 1.25f * (i % 4)));
    Build(templates, {Segment("Road", {-3, 0, 3}, {6, 9})}, "Road");
    GameStateManager::gameState = GameState::Finished;  // the pool without spawning
    Step();
    std::mt19937 rng(11);
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < 40; ++i) {
            TrafficMover& m = Mover(i);
            if (rng() % 4 == 0) {
                if (m.isActive) m.Deactivate(true);
                continue;
            }
            const bool opposite = rng() % 3 == 0;
            m.Activate(static_cast<int>(rng() % (opposite ? 2 : 3)), opposite, {0, 0, static_cast<float>(rng() % 120) * 2.5f},
                       false);
            // Written straight to the field, and it may equal the vehicle's own laneId, so one
            // vehicle can match a lane twice.
            if (!opposite && rng() % 3 == 0) m.occupyingLaneId = static_cast<int>(rng() % 3);
            // Varied speeds show which vehicle was picked when distances alone would agree.
            m.curSpeed = static_cast<float>(rng() % 50);
        }
        ExpectSameAnswers(*spawner, rng, 100);
    }

    // Inside steps: vehicles stand still (the ride is over for them) while the asker changes the road.
    auto* asker = engine::GameObject::Create("Asker")->AddComponentWith<MidStepAsker>([&](MidStepAsker& a) {
        a.spawner = spawner;
        a.rng = &rng;
    });
    Steps(30);
    EXPECT_EQ(asker->steps, 30);
}

// From one step to the next the lanes are only put back in order: vehicles passing each other,
// and lanes, sides or lengths changed without telling the spawner, must still give the walk's
// answers.
TEST_F(TrafficFixture, LaneAnswersFollowTheRoadFromStepToStep) {
    std::vector<VehicleTemplate> templates;
    for (int i = 0; i < 30; ++i) templates.push_back(Template("car" + std::to_string(i), 2.5f + 1.25f * (i % 4)));
    Build(templates, {Segment("Road", {-3, 0, 3}, {6, 9})}, "Road");
    GameStateManager::gameState = GameState::Finished;  // the pool without spawning; vehicles stand still
    Step();
    std::mt19937 rng(5);
    for (int i = 0; i < 30; ++i)
        Mover(i).Activate(static_cast<int>(rng() % 3), false, {0, 0, static_cast<float>(rng() % 120) * 2.5f}, false);
    auto* asker = engine::GameObject::Create("Asker")->AddComponentWith<MidStepAsker>([&](MidStepAsker& a) {
        a.spawner = spawner;
        a.rng = &rng;
        a.changes = false;
    });
    for (int step = 0; step < 150; ++step) {
        for (int i = 0; i < 30; ++i) {
            engine::Transform* t = Mover(i).trans;
            const engine::Vector3 p = t->localPosition();
            // Each vehicle shifts by -4 to +4 per step, enough for close neighbours to swap
            // places.
            t->SetLocalPosition({p.x, p.y, p.z + static_cast<float>(rng() % 9) - 4});  // some overtake
        }
        TrafficMover& m = Mover(static_cast<int>(rng() % 30));
        // Four steps in ten also change one field; the other six only move vehicles.
        switch (step % 10) {
            case 1: m.occupyingLaneId = static_cast<int>(rng() % 3); break;
            case 2: m.laneId = static_cast<int>(rng() % 3); break;
            // Keeps laneId, so a vehicle may carry lane 2 on the oncoming side, where the layout
            // has only lanes 0 and 1.
            case 3: m.isOnOppositeLane = !m.isOnOppositeLane; break;
            case 4: m.frontLength = 2.5f + static_cast<float>(rng() % 9); break;
            default: break;
        }
        // The asker compares the answers during this step, after the changes above.
        Step();
    }
    EXPECT_EQ(asker->steps, 150);
}

}  // namespace
