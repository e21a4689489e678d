#include "game/ride/controls/AutopilotRider.h"

#include <algorithm>
#include <cmath>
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
constexpr float kNoTrouble = 1e6f;

// Half width of a vehicle or the bike as its trigger volume has it, else as authored.
float HalfWidthOf(const engine::GameObject* go, float authored) {
    if (auto* c = go->GetComponent<engine::Collider>()) return c->size.x * 0.5f;
    return authored;
}
}  // namespace

void AutopilotRider::Start() {
    bike_ = GameManager::Instance()->motorMover;
    input_ = InputController::Instance();
    if (!bike_) return;
    targetX = bike_->GetPosX();
    // The contact volume is what can touch traffic; without one, a bike's usual size.
    if (auto* c = bike_->GetComponent<engine::Collider>()) {
        bikeHalfWidth_ = c->size.x * 0.5f;
        bikeLength_ = c->size.z;
    }
    phaseTimer_ = engine::Random::Range(8.0f, 20.0f);
}

void AutopilotRider::Update() {
    if (!bike_ || !input_ || bike_->IsDestroyed()) return;
    if (GameStateManager::gameState != GameState::Running || bike_->isCrashed) return;
    const float dt = engine::Time::deltaTime();
    ChooseLane(dt);
    Steer(dt);
    Pedals();
    Wheelie();
}

AutopilotRider::LaneView AutopilotRider::Look(float laneX, float speed) const {
    LaneView view{kNoTrouble, kNoTrouble, false};
    const float z = bike_->GetPosZ();
    const float v = speed;
    const bool fast = bike_->GetSpeedKmh() > GameStateManager::minOvertakeSpeed;
    for (const TrafficVehicle& tv : TrafficManager::Instance()->trafficVehicles) {
        const TrafficMover* tm = tv.trafficMover;
        if (!tm || !tm->isActive) continue;
        const engine::Vector3 p = tv.trans ? tv.trans->position() : tm->transform()->position();
        const float rear = p.z - tm->frontLength;
        const float gap = rear - (z + bikeLength_);
        if (gap > lookAhead || p.z + tm->frontLength < z) continue;
        const float dx = std::fabs(p.x - laneX);
        const float reach = HalfWidthOf(tm->gameObject(), tm->halfWidth) + bikeHalfWidth_ + 0.35f;
        if (dx < reach) {
            // Oncoming vehicles close in with both speeds; others with the difference.
            const float closing = tm->isOnOppositeLane ? v + tm->curSpeed : v - tm->curSpeed;
            const float t = gap <= 0 ? 0 : (closing > 0.01f ? gap / closing : kNoTrouble);
            if (t < view.timeToTrouble) {
                view.timeToTrouble = t;
                view.gap = gap;
            }
        } else if (fast && !tm->isOnOppositeLane && dx < reach + 3 && gap < 25) {
            view.passesBeside = true;
        }
    }
    return view;
}

void AutopilotRider::ChooseLane(float dt) {
    const TrafficSegment* layout = TrafficManager::Instance()->GetTrafficSegment();
    if (!layout || layout->lanes.empty()) return;

    phaseTimer_ -= dt;
    if (phaseTimer_ <= 0) {
        onOncomingPhase = !onOncomingPhase;
        phaseTimer_ = onOncomingPhase ? engine::Random::Range(3.0f, 7.0f) : engine::Random::Range(10.0f, 25.0f);
    }
    const bool oncomingOk = onOncomingPhase && bike_->GetSpeedKmh() > oncomingMinKmh;
    // With left-hand traffic the two lists swap roles: the own side is the opposite list.
    const bool swapped = Globals::driveOnLeft && layout->hasOppositeLanes;
    std::vector<float> own = swapped ? layout->oppositeLanes : layout->lanes;
    std::vector<float> oncoming = layout->hasOppositeLanes ? (swapped ? layout->lanes : layout->oppositeLanes)
                                                           : std::vector<float>{};

    // Lanes are rated for riding flat out, so a slow vehicle ahead counts against its lane.
    const float flatOut = std::max(bike_->curSpeed, bike_->maxSpeed);
    auto score = [&](float x, bool isOncoming) {
        const LaneView view = Look(x, flatOut);
        float s = std::min(view.timeToTrouble, clearTime);
        if (view.passesBeside) s += closeCallBonus;
        if (isOncoming) s += oncomingOk ? 1.0f : -clearTime;
        // Each lane of sideways travel costs a little.
        s -= 0.1f * std::fabs(x - bike_->GetPosX()) / std::max(0.5f, layout->laneWidth);
        return s;
    };
    auto listed = [](const std::vector<float>& xs, float x) { return std::find(xs.begin(), xs.end(), x) != xs.end(); };
    const bool targetListed = listed(own, targetX) || listed(oncoming, targetX);
    float bestX = targetX;
    float best = targetListed ? score(targetX, listed(oncoming, targetX)) : -kNoTrouble;
    const float keep = best;
    for (float x : own)
        if (const float s = score(x, false); s > best) best = s, bestX = x;
    for (float x : oncoming)
        if (const float s = score(x, true); s > best) best = s, bestX = x;
    if (!targetListed || best > keep + laneChangeGain) targetX = bestX;
    current_ = Look(bike_->GetPosX(), bike_->curSpeed);
}

// Taps the steering buttons so the tilt follows the sideways speed that would bring the bike
// onto the target lane; the lean's lag is taken into account by looking a little ahead.
void AutopilotRider::Steer(float /*dt*/) {
    const float sideways = bike_->curMotorRotation * 0.8f;  // world units per second
    const float predicted = bike_->GetPosX() + sideways * 0.3f;
    const float wanted = std::clamp((targetX - predicted) * 4.0f, -12.0f, 12.0f);
    const float gain = std::max(1.0f, 0.8f * (bike_->handling * 0.002f + (bike_->curSpeed - 15) * 0.1f + 10));
    const float wantedTilt = std::clamp(wanted / gain, -1.0f, 1.0f);
    const float tilt = input_->tilt;
    input_->rightButtonPressed = wantedTilt > tilt + 0.02f;
    input_->leftButtonPressed = wantedTilt < tilt - 0.02f;
}

void AutopilotRider::Pedals() {
    const bool boxedIn = current_.timeToTrouble < brakeTime || Look(targetX, bike_->curSpeed).timeToTrouble < brakeTime;
    if (boxedIn) {
        input_->leftThrottlePressed = false;
        input_->OnLeftBrakePressed();
    } else {
        input_->leftBrakePressed = false;
        input_->leftThrottlePressed = true;
    }
}

// The wheelie button: pressed when the charge is full and the road ahead is clear, let go when
// trouble comes.
void AutopilotRider::Wheelie() {
    const WheelieState s = bike_->wheelieState;
    const bool clear = current_.timeToTrouble > clearTime && std::fabs(targetX - bike_->GetPosX()) < 1;
    if (s == WheelieState::Charged && clear && bike_->GetSpeedKmh() > 60 && bike_->canPlayHit)
        bike_->StartWheelie();
    else if ((s == WheelieState::Wheeling || s == WheelieState::Preparing) && current_.timeToTrouble < 2)
        bike_->EndWheelie();
}

}  // namespace game
