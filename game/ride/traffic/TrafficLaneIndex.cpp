/*
 * Keeps the active vehicles in one list per lane, sorted by z, so a question about gaps walks a
 * short stretch of a lane or two instead of the whole pool. FrontVehicle and LaneFree both go
 * through Refresh, which keeps the lists, reorders them in place or rebuilds them. Slots copy
 * position and length but point to the mover for its speed, so they hold only for the pool they
 * were built from.
 */
#include "game/ride/traffic/TrafficLaneIndex.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/ride/traffic/TrafficMover.h"

namespace game {

namespace {
// Pool index breaks ties in z, so reordering and a full sort arrive at the same order.
bool ByZThenPool(const float z, const int index, const float oz, const int oindex) {
    return z != oz ? z < oz : index < oindex;
}
}  // namespace

void TrafficLaneIndex::Put(bool opposite, int lane, const Slot& slot) {
    if (lane < 0) return;
    std::vector<Lane>& side = lanes_[opposite ? 1 : 0];
    // Lane ids index the side directly; an id past the end adds empty lanes up to it.
    if (static_cast<std::size_t>(lane) >= side.size()) side.resize(static_cast<std::size_t>(lane) + 1);
    Lane& slots = side[static_cast<std::size_t>(lane)];
    // Room for the whole pool at once: rebuilding never grows a lane after this.
    if (slots.capacity() < poolSize_) slots.reserve(poolSize_);
    slots.push_back(slot);
}

void TrafficLaneIndex::Prepare(std::size_t poolSize) {
    poolSize_ = poolSize;
    for (std::vector<Lane>& side : lanes_) {
        if (side.size() < kLanesReady) side.resize(kLanesReady);
        for (Lane& lane : side) lane.reserve(poolSize_);
    }
}

void TrafficLaneIndex::Refresh(const std::vector<TrafficVehicle>& pool) {
    // Vehicles move only between physics steps (and when they join or leave, which invalidates):
    // within one step the index stays true. Outside a step it is made for each question.
    const bool inStep = engine::Time::inFixedStep();
    const double now = engine::Time::fixedTime();
    // The array's address and size stand for the pool's identity, so a vector that was reallocated
    // or resized forces a rebuild.
    const bool samePool = builtFor_ == pool.data() && builtSize_ == pool.size();
    if (inStep && builtAt_ == now && samePool) return;
    // A build made outside a step leaves builtAt_ at -1, so the next step rebuilds instead of
    // reordering it.
    if (inStep && builtAt_ >= 0 && samePool && Reorder()) {
        builtAt_ = now;
        return;
    }
    for (std::vector<Lane>& side : lanes_)
        for (Lane& lane : side) lane.clear();
    maxFrontLength_ = 0;
    if (pool.size() != poolSize_) Prepare(pool.size());
    for (std::size_t i = 0; i < pool.size(); ++i) {
        const TrafficMover* m = pool[i].trafficMover;
        if (!m || !m->isActive) continue;
        const Slot slot{m->GetPosZ(), m->frontLength, static_cast<int>(i), m->trafficIndex, m, m->laneId,
                        m->occupyingLaneId};
        Put(m->isOnOppositeLane, m->laneId, slot);
        // A vehicle with two different lane ids gets a slot in both and blocks both. Equal ids
        // would put it into the same lane twice.
        if (m->occupyingLaneId != m->laneId) Put(m->isOnOppositeLane, m->occupyingLaneId, slot);
        maxFrontLength_ = std::max(maxFrontLength_, m->frontLength);
    }
    for (std::vector<Lane>& side : lanes_)
        for (Lane& lane : side)
            std::sort(lane.begin(), lane.end(),
                      [](const Slot& a, const Slot& b) { return ByZThenPool(a.z, a.index, b.z, b.index); });
    builtAt_ = inStep ? now : -1;
    builtFor_ = pool.data();
    builtSize_ = pool.size();
}

// Brings the existing slots up to date without a rebuild. It sees only vehicles that already have
// a slot: one that has just become active goes unnoticed here, which is why joining must
// invalidate the index.
bool TrafficLaneIndex::Reorder() {
    float maxFrontLength = 0;
    for (int side = 0; side < 2; ++side)
        for (Lane& slots : lanes_[side]) {
            for (Slot& s : slots) {
                const TrafficMover& m = *s.mover;
                // A change of activity, side or lane means the slot sits in the wrong list.
                // Returning here can leave some slots new and others old; Refresh then clears them
                // all and rebuilds.
                if (!m.isActive || m.isOnOppositeLane != (side == 1) || m.laneId != s.laneId ||
                    m.occupyingLaneId != s.occupyingLaneId)
                    return false;
                s.z = m.GetPosZ();
                s.frontLength = m.frontLength;
                s.trafficIndex = m.trafficIndex;
                maxFrontLength = std::max(maxFrontLength, s.frontLength);
            }
            // Vehicles of a lane seldom pass each other within a step: a few swaps at most.
            for (std::size_t i = 1; i < slots.size(); ++i) {
                const Slot s = slots[i];
                std::size_t j = i;
                for (; j > 0 && ByZThenPool(s.z, s.index, slots[j - 1].z, slots[j - 1].index); --j) slots[j] = slots[j - 1];
                slots[j] = s;
            }
        }
    maxFrontLength_ = maxFrontLength;
    return true;
}

const TrafficLaneIndex::Lane* TrafficLaneIndex::LaneOf(bool opposite, int lane) const {
    const std::vector<Lane>& side = lanes_[opposite ? 1 : 0];
    if (lane < 0 || static_cast<std::size_t>(lane) >= side.size()) return nullptr;
    return &side[static_cast<std::size_t>(lane)];
}

void TrafficLaneIndex::FrontVehicle(const std::vector<TrafficVehicle>& pool, int tIndex, int laneId,
                                    int occupyingLaneId, float frontZ, float& dist, float& spd, bool& isInside) {
    Refresh(pool);
    dist = 999999;
    spd = 999999;
    isInside = false;
    // The pool walk keeps the first vehicle (in pool order) that covers frontZ; failing that the
    // nearest rear ahead, the first in pool order among equals.
    int insideAt = -1, aheadAt = -1;
    const TrafficMover *inside = nullptr, *ahead = nullptr;
    float aheadDist = 999999;
    // A margin for rounding: the bounds below are exact only in real numbers.
    const float reach = maxFrontLength_ + 1;
    // LaneOf answers null for -1, so a vehicle with a single lane does not have it walked twice.
    const int lanes[2] = {laneId, occupyingLaneId >= 0 && occupyingLaneId != laneId ? occupyingLaneId : -1};
    for (const int lane : lanes) {
        const Lane* slots = LaneOf(false, lane);
        if (!slots) continue;
        // A vehicle covering frontZ lies within its own length of it, so everything skipped here
        // is wholly behind. With a longest length of 5 and frontZ 100, reach is 6 and the walk
        // starts at z 94.
        auto it = std::lower_bound(slots->begin(), slots->end(), frontZ - reach,
                                   [](const Slot& s, float z) { return s.z < z; });
        for (; it != slots->end(); ++it) {
            // Past every vehicle that could cover frontZ, and past the best rear found so far.
            const float beyond = it->z - reach - frontZ;
            // beyond is a lower bound on the rear distance of this slot and those after it. With
            // frontZ 100, reach 6 and a best distance of 10, the walk stops once z passes 116.
            if (beyond > 0 && beyond > aheadDist) break;
            // Slots carrying the caller's tIndex are passed over, so a vehicle does not find
            // itself.
            if (it->trafficIndex == tIndex) continue;
            const float rear = it->z - it->frontLength;
            const float front = it->z + it->frontLength;
            if (rear < frontZ && frontZ < front) {
                if (insideAt < 0 || it->index < insideAt) insideAt = it->index, inside = it->mover;
                continue;
            }
            // A vehicle wholly behind frontZ passes neither this test nor the one above and is
            // left out.
            if (rear >= frontZ) {
                const float d = rear - frontZ;
                if (d < aheadDist || (d == aheadDist && aheadAt >= 0 && it->index < aheadAt))
                    aheadDist = d, ahead = it->mover, aheadAt = it->index;
            }
        }
    }
    // Covering frontZ outranks any gap, even when another vehicle is ahead. With neither found,
    // distance and speed keep their 999999.
    if (inside) {
        isInside = true;
        spd = inside->curSpeed;
        dist = 0;
    } else if (ahead) {
        dist = aheadDist;
        spd = ahead->curSpeed;
    }
}

bool TrafficLaneIndex::LaneFree(const std::vector<TrafficVehicle>& pool, int laneId, bool isOppositeLane,
                                float pointZ) {
    Refresh(pool);
    const Lane* slots = LaneOf(isOppositeLane, laneId);
    // A lane that was never given a slot or prepared has no list, hence no vehicle in the way.
    if (!slots) return true;
    // Wide enough for the longest vehicle plus the clearance of 30, with 1 for rounding. It only
    // narrows the candidates; the loop tests each with its own length.
    const float maxReach = maxFrontLength_ + 30 + 1;
    auto it = std::lower_bound(slots->begin(), slots->end(), pointZ - maxReach,
                               [](const Slot& s, float z) { return s.z < z; });
    for (; it != slots->end() && it->z <= pointZ + maxReach; ++it) {
        const float z = it->z;
        const float reach = it->frontLength + 30;
        // A length of 3 at z 50 blocks the points strictly between 17 and 83.
        if (z - reach < pointZ && pointZ < z + reach) return false;
    }
    return true;
}

}  // namespace game
