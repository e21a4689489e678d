#include "game/ride/controls/AutopilotRider.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/ride/bike/MotorMover.h"
#include "game/ride/controls/InputController.h"
#include "game/ride/run/GameManager.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/run/Globals.h"
#include "game/ride/traffic/TrafficManager.h"
#include "game/ride/traffic/TrafficMover.h"

namespace game {

namespace {

// Four floats, or four masks of 0 or −1, worked on together.
using F4 = float __attribute__((vector_size(16)));
using I4 = std::int32_t __attribute__((vector_size(16)));

F4 Splat(float v) { return F4{v, v, v, v}; }
I4 Splat(std::int32_t v) { return I4{v, v, v, v}; }
F4 Load(const float (&v)[4]) {
    F4 out;
    std::memcpy(&out, v, sizeof out);
    return out;
}
F4 Abs(F4 v) { return reinterpret_cast<F4>(reinterpret_cast<I4>(v) & Splat(0x7fffffff)); }
F4 Select(I4 mask, F4 yes, F4 no) {
    return reinterpret_cast<F4>((mask & reinterpret_cast<I4>(yes)) | (~mask & reinterpret_cast<I4>(no)));
}
I4 Select(I4 mask, I4 yes, I4 no) { return (mask & yes) | (~mask & no); }

// Whether this transform and those above it leave what hangs below where it is, unturned and
// unscaled.
bool Untransformed(const engine::Transform* t) {
    for (; t; t = t->parent())
        if (t->localPosition() != engine::Vector3{} || t->localRotation() != engine::Quaternion::Identity() ||
            t->localScale() != engine::Vector3::One())
            return false;
    return true;
}
}  // namespace

void AutopilotRider::Start() {
    bike_ = GameManager::Instance()->motorMover;
    input_ = InputController::Instance();
    if (!bike_) return;
    targetX = aimX = bike_->GetPosX();
    // The contact volume is what can touch traffic; without one, a bike's usual size.
    if (auto* c = bike_->GetComponent<engine::Collider>()) {
        bikeHalfWidth_ = c->size.x * 0.5f;
        bikeLength_ = c->size.z;
    }
    phaseTimer_ = engine::Random::Range(8.0f, 20.0f);
    rated_.reserve(8);  // a road's lanes of one side and the oncoming one next to them
    // Relax scores nothing for a near miss: there the rider keeps to the middle of its lane.
    huntsCloseCalls = GameStateManager::gameMode != GameMode::Relax;
}

void AutopilotRider::Update() {
    if (!bike_ || !input_ || bike_->IsDestroyed()) return;
    if (GameStateManager::gameState != GameState::Running || bike_->isCrashed) return;
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 at = bike_->GetPosition();
    bikeX_ = at.x;
    FindNear(at.z);
    ChooseLane(dt);
    Steer(dt);
    Pedals();
    Apply();
    Wheelie();
}

void AutopilotRider::Apply() {
    if (throughScreen) {
        thumbs_.Hold({{"btnSteerLeft", choice_.left},
                      {"btnSteerRight", choice_.right},
                      {"btnThrottle", choice_.throttle},
                      {"btnBrake", choice_.brake}});
        return;
    }
    // The keys' way in: whatever the player touched last, the rider steers as the keys do.
    ControllerStates::SetDeviceInHand(ControlDevice::Keyboard);
    input_->rightButtonPressed = choice_.right;
    input_->leftButtonPressed = choice_.left;
    if (choice_.brake) {
        input_->leftThrottlePressed = false;
        input_->OnLeftBrakePressed();
    } else {
        input_->leftBrakePressed = false;
        input_->leftThrottlePressed = true;
    }
}

void AutopilotRider::FindNear(float z) {
    near_.clear();
    const std::vector<TrafficVehicle>& pool = TrafficManager::Instance()->trafficVehicles;
    near_.reserve(pool.size());
    fast_ = bike_->GetSpeedKmh() > GameStateManager::minOvertakeSpeed;
    const float now = bike_->curSpeed;
    // Straight ahead is looked at here, as each vehicle is found: only what is in the way counts.
    current_ = LaneView{};
    const float aheadOncoming = std::max(aheadClearance, oncomingClearance);
    // Lanes are rated for riding flat out, so a slow vehicle ahead counts against its lane.
    const float flatOut = std::max(bike_->curSpeed, bike_->maxSpeed);
    // The vehicles hang under the traffic's object, which mostly stands at the world's origin:
    // then where one stands within it is where it is in the world, and nothing need be worked out.
    const engine::Transform* holder = TrafficManager::Instance()->transform();
    const bool plain = Untransformed(holder);
    for (const TrafficVehicle& tv : pool) {
        const TrafficMover* tm = tv.trafficMover;
        if (!tm || !tm->isActive) continue;
        const engine::Transform* t = tv.trans ? tv.trans : tm->transform();
        const engine::Vector3 p = plain && t->parent() == holder ? t->localPosition() : t->position();
        const float gap = p.z - tm->frontLength - (z + bikeLength_ * 0.5f);
        if (gap > lookAhead || p.z + tm->frontLength < z - bikeLength_ * 0.5f) continue;
        const bool oncoming = tm->isOnOppositeLane;
        // Oncoming vehicles close in with both speeds; others with the difference.
        auto closingAt = [&](float v) { return oncoming ? v + tm->curSpeed : v - tm->curSpeed; };
        auto timeTo = [&](float v) {
            const float closing = closingAt(v);
            return gap <= 0 ? 0 : (closing > 0.01f ? gap / closing : kNoTrouble);
        };
        // Braking does not help against an oncoming vehicle: it counts as twice as near.
        const float nearer = oncoming ? 0.5f : 1.0f;
        const float closing = closingAt(now);
        Near& n = near_.emplace_back();
        n.x = p.x;
        n.laneX = tm->occupyingLaneX;
        n.gap = gap;
        n.halfWidth = tv.collider ? tv.collider->size.x * 0.5f : tm->halfWidth;
        n.widths = n.halfWidth + bikeHalfWidth_;
        n.frontLength = tm->frontLength;
        n.closing = closing;
        n.reachedAt = timeTo(now);
        n.hit[static_cast<int>(Pace::Now)] = n.reachedAt * nearer;
        n.hit[static_cast<int>(Pace::FlatOut)] = timeTo(flatOut) * nearer;
        n.overlapEnd =
            std::fabs(closing) > 0.01f ? (gap + 2 * tm->frontLength + bikeLength_) / std::fabs(closing) : kNoTrouble;
        n.oncoming = oncoming;
        n.moving = tm->trafficState == TrafficState::ChangingLane;
        n.passable = !oncoming && gap > -tm->frontLength && gap < 30;
        const float reach = n.widths + (oncoming ? aheadOncoming : aheadClearance);
        if (std::fabs(n.x - bikeX_) < reach || (n.moving && std::fabs(n.laneX - bikeX_) < reach))
            Nearer(current_, n.hit[static_cast<int>(Pace::Now)], n);
    }
}

void AutopilotRider::Nearer(LaneView& view, float hit, const Near& n) {
    if (hit < view.timeToTrouble) {
        view.timeToTrouble = hit;
        view.closing = n.closing;
        view.oncoming = n.oncoming;
    }
}

void AutopilotRider::Look(float fromX, Rated* lanes, std::size_t count) const {
    for (std::size_t i = 0; i < count; i += 4)
        LookFour(fromX, lanes + i, static_cast<int>(std::min<std::size_t>(4, count - i)));
}

AutopilotRider::LaneViews AutopilotRider::Look(float fromX, float toX) const {
    Rated lane{toX, false, {}};
    LookFour(fromX, &lane, 1);
    return lane.views;
}

// Each column is a lane of its own: what one look would find vehicle by vehicle, four find at once.
void AutopilotRider::LookFour(float fromX, Rated* lanes, int count) const {
    float xs[4];
    for (int k = 0; k < 4; ++k) xs[k] = lanes[k < count ? k : 0].x;
    const F4 to = Load(xs), from = Splat(fromX);
    const F4 lo = Select(to < from, to, from), hi = Select(from < to, to, from);
    const F4 way = to - from;
    // An oncoming vehicle passes too fast to be shaved: it is given room whatever the look.
    const float oncomingSide = std::max(kLaneClearance, oncomingClearance);
    F4 flatOut = Splat(kNoTrouble), now = flatOut, there = flatOut;
    I4 flatOutAt = Splat(-1), nowAt = flatOutAt, thereAt = flatOutAt, besideAt = flatOutAt, besideThereAt = flatOutAt;
    I4 index = Splat(0);
    for (const Near& n : near_) {
        const float reach = n.widths + (n.oncoming ? oncomingSide : kLaneClearance);
        const F4 offset = Abs(Splat(n.x) - to);
        // A vehicle in the lane stays in the way; one on the way across when the bike would be
        // beside it while their lengths overlap.
        I4 inLane = offset < Splat(reach);
        // One changing lane is in the way on both lanes until it has arrived.
        if (n.moving) inLane |= Abs(Splat(n.laneX) - to) < Splat(reach);
        const float d = std::fabs(n.x - fromX);
        const I4 towards = Splat(n.x - fromX) * way > Splat(0.0f);
        const float enter = std::max(0.0f, d - reach) / sidewaysSpeed;
        const F4 leave = Select(towards, Splat((d + reach) / sidewaysSpeed), Splat((reach - d) / sidewaysSpeed));
        // An oncoming vehicle cannot be braked for: cross its lane with time to spare.
        const F4 spare = n.oncoming ? leave * 0.5f + 0.3f : Splat(0.0f);
        const I4 across = ~inLane & (Splat(n.x - reach) < hi) & (Splat(n.x + reach) > lo) &
                          (towards | Splat(d < reach ? -1 : 0)) & (Splat(n.reachedAt) <= leave + spare) &
                          Splat(n.overlapEnd >= enter ? -1 : 0);
        const I4 trouble = inLane | across;
        const F4 hitNow = Splat(n.hit[static_cast<int>(Pace::Now)]);
        const F4 hitFlatOut = Select(inLane, Splat(n.hit[static_cast<int>(Pace::FlatOut)]), hitNow);
        const I4 nearerFlatOut = trouble & (hitFlatOut < flatOut), nearerNow = trouble & (hitNow < now),
                 nearerThere = inLane & (hitNow < there);
        flatOut = Select(nearerFlatOut, hitFlatOut, flatOut);
        flatOutAt = Select(nearerFlatOut, index, flatOutAt);
        now = Select(nearerNow, hitNow, now);
        nowAt = Select(nearerNow, index, nowAt);
        there = Select(nearerThere, hitNow, there);
        thereAt = Select(nearerThere, index, thereAt);
        if (fast_ && n.passable) {
            // A vehicle beside the lane about to be passed: ride close to it for the near miss.
            const I4 passing = offset < Splat(reach + 3);
            besideAt = Select(passing & ~trouble, index, besideAt);
            besideThereAt = Select(passing & ~inLane, index, besideThereAt);
        }
        index += 1;
    }
    // The first vehicle in pool order with the nearest trouble; the last one beside.
    auto view = [&](int k, F4 hit, I4 at, I4 beside) {
        LaneView v;
        if (at[k] >= 0) {
            const Near& n = near_[static_cast<std::size_t>(at[k])];
            v.timeToTrouble = hit[k];
            v.closing = n.closing;
            v.oncoming = n.oncoming;
        }
        if (beside[k] >= 0) {
            const Near& n = near_[static_cast<std::size_t>(beside[k])];
            v.passesBeside = true;
            v.besideX = n.x;
            v.besideHalfWidth = n.halfWidth;
        }
        return v;
    };
    for (int k = 0; k < count; ++k)
        lanes[k].views = {view(k, flatOut, flatOutAt, besideAt), view(k, now, nowAt, besideAt),
                          view(k, there, thereAt, besideThereAt)};
}

void AutopilotRider::ChooseLane(float dt) {
    rated_.clear();
    const TrafficSegment* layout = TrafficManager::Instance()->GetTrafficSegment();
    if (!layout || layout->lanes.empty()) {
        way_ = Look(bikeX_, targetX).now;
        return;
    }

    phaseTimer_ -= dt;
    if (phaseTimer_ <= 0) {
        onOncomingPhase = !onOncomingPhase;
        phaseTimer_ = onOncomingPhase ? engine::Random::Range(4.0f, 9.0f) : engine::Random::Range(8.0f, 18.0f);
    }
    const bool fastEnough = bike_->GetSpeedKmh() > oncomingMinKmh;
    // With left-hand traffic the two lists swap roles: the own side is the opposite list.
    const bool swapped = Globals::driveOnLeft && layout->hasOppositeLanes;
    static const std::vector<float> kNone;
    const std::vector<float>& own = swapped ? layout->oppositeLanes : layout->lanes;
    const std::vector<float>& oncoming =
        layout->hasOppositeLanes ? (swapped ? layout->lanes : layout->oppositeLanes) : kNone;
    auto score = [&](const Rated& lane) {
        const float x = lane.x;
        const bool isOncoming = lane.oncoming;
        const LaneView& view = lane.views.flatOut;
        float s = std::min(view.timeToTrouble, clearTime);
        if (view.passesBeside && huntsCloseCalls) s += closeCallBonus;
        // A vehicle that can no longer be braked for by the time it is reached makes no way.
        if (!isOncoming && view.timeToTrouble < ShedTime(view)) s -= clearTime;
        if (isOncoming) {
            // Oncoming vehicles count double already; a lane with one close is no way through,
            // and one is entered only with more time to spare than it is kept.
            const bool there = std::fabs(bikeX_ - x) < layout->laneWidth * 0.5f;
            if (!fastEnough || view.timeToTrouble < oncomingSafeTime * (there ? 1.0f : 1.4f))
                s -= clearTime;
            else
                s = std::min(view.timeToTrouble * 2, clearTime) + (onOncomingPhase ? oncomingBonus : -oncomingCost);
        }
        // Each lane of sideways travel costs a little.
        s -= 0.1f * std::fabs(x - bikeX_) / std::max(0.5f, layout->laneWidth);
        return s;
    };
    auto listed = [](const std::vector<float>& xs, float x) { return std::find(xs.begin(), xs.end(), x) != xs.end(); };
    const bool targetListed = listed(own, targetX) || listed(oncoming, targetX);
    const bool targetOncoming = listed(oncoming, targetX);
    // The lane kept is rated once: it cannot beat itself.
    auto kept = [&](float x, bool isOncoming) { return targetListed && x == targetX && isOncoming == targetOncoming; };
    if (targetListed) rated_.push_back({targetX, targetOncoming, {}});
    for (float x : own)
        if (!kept(x, false)) rated_.push_back({x, false, {}});
    // Only the oncoming lane next to the centre line: the way back from an outer one crosses it.
    if (!oncoming.empty() && !kept(oncoming.front(), true)) rated_.push_back({oncoming.front(), true, {}});
    Look(bikeX_, rated_.data(), rated_.size());
    float bestX = targetX;
    std::size_t next = 0;
    float best = targetListed ? score(rated_[next++]) : -kNoTrouble;
    const float keep = best;
    for (; next < rated_.size(); ++next)
        if (const float s = score(rated_[next]); s > best) best = s, bestX = rated_[next].x;
    // Trouble close ahead makes any better lane worth the switch.
    const float gain = keep < clearTime * 0.5f ? 0 : laneChangeGain;
    if (!targetListed || best > keep + gain) targetX = bestX;

    // Near misses score: aim beside a vehicle being passed, clear of its side by a margin.
    aimX = targetX;
    // The chosen lane was rated above; seen from within it for the aim, and on the way there
    // for the pedals.
    auto chosen = std::find_if(rated_.begin(), rated_.end(), [&](const Rated& r) { return r.x == targetX; });
    const LaneView there = chosen != rated_.end() ? chosen->views.there : Look(targetX, targetX).now;
    way_ = chosen != rated_.end() ? chosen->views.now : Look(bikeX_, targetX).now;
    // Not from the oncoming side, where the way back must stay open.
    const bool hunting = huntsCloseCalls && !listed(oncoming, targetX);
    if (hunting && there.passesBeside && there.timeToTrouble > brakeTime * 2) {
        const float side = targetX > there.besideX ? 1.0f : -1.0f;
        const float close = there.besideX + side * (there.besideHalfWidth + bikeHalfWidth_ + closeCallMargin);
        if (std::fabs(close - targetX) < layout->laneWidth * 0.4f) aimX = close;
    }
}

float AutopilotRider::ShedTime(const LaneView& view) const {
    const float excess = view.closing - 40 * GameStateManager::oneOverMsToKmhFactor;
    return excess > 0 && bike_->braking > 0 ? excess / bike_->braking : 0;
}

// Taps the steering buttons so the tilt follows the sideways speed that would bring the bike
// onto the target lane; the lean's lag is taken into account by looking a little ahead.
void AutopilotRider::Steer(float /*dt*/) {
    const float sideways = bike_->curMotorRotation * 0.8f;  // world units per second
    const float predicted = bikeX_ + sideways * 0.45f;
    const float wanted = std::clamp((aimX - predicted) * 3.0f, -10.0f, 10.0f);
    const float gain = std::max(1.0f, 0.8f * (bike_->handling * 0.002f + (bike_->curSpeed - 15) * 0.1f + 10));
    const float wantedTilt = std::clamp(wanted / gain, -1.0f, 1.0f);
    const float tilt = input_->tilt;
    choice_.right = wantedTilt > tilt + 0.02f;
    choice_.left = wantedTilt < tilt - 0.02f;
}

void AutopilotRider::Pedals() {
    // Brake early enough to be within a safe speed of what is ahead by the time it is reached.
    auto needsBrake = [&](const LaneView& view) { return view.timeToTrouble < brakeTime + ShedTime(view); };
    // Braking does not help against an oncoming vehicle ahead: it only slows the way out.
    const bool boxedIn = (!current_.oncoming && needsBrake(current_)) || needsBrake(way_);
    choice_.brake = boxedIn;
    choice_.throttle = !boxedIn;
}

// The wheelie button: pressed when the charge is full and the road ahead is clear, let go when
// trouble comes.
void AutopilotRider::Wheelie() {
    const WheelieState s = bike_->wheelieState;
    const bool clear = current_.timeToTrouble > clearTime && std::fabs(targetX - bikeX_) < 1;
    if (s == WheelieState::Charged && clear && bike_->GetSpeedKmh() > 60 && bike_->canPlayHit)
        bike_->StartWheelie();
    else if ((s == WheelieState::Wheeling || s == WheelieState::Preparing) && current_.timeToTrouble < 2)
        bike_->EndWheelie();
}

}  // namespace game
