#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/ride/controls/ScreenThumbs.h"

namespace game {

class InputController;
class MotorMover;
class TrafficMover;

// Rides the bike through the same sources the on-screen controls press: the steering buttons,
// throttle and brake, and the wheelie button. It picks the lane with the most time before
// trouble, the oncoming lane next to the centre line too while nothing comes in it (to get past
// a wall of traffic, and for a while now and then for the bonus). It likes passing close to
// vehicles at speed (not in Relax, which scores no near miss), wheelies when the charge is full
// and the road is clear, and brakes when boxed in.
// Decisions take a frame to reach the bike, as a player's would. Random draws come from the
// engine's seeded generator, so a seeded ride replays exactly. It rides as the keys do, or,
// `throughScreen`, with a thumb on each on-screen button, through the whole touch path.
class AutopilotRider : public engine::Component {
public:
    float lookAhead = 250;          // world units ahead that count
    float clearTime = 4;            // seconds before trouble that count as a clear lane
    float brakeTime = 0.9f;         // brake when the chosen lane is blocked this soon
    float laneChangeGain = 0.35f;   // seconds a lane must gain before the rider switches
    float oncomingMinKmh = 50;      // the oncoming side is tried only this fast
    float oncomingSafeTime = 1.5f;  // an oncoming lane is a way only while trouble there is further off
    float oncomingBonus = 0.8f;     // seconds of preference for the oncoming side during its turn
    float oncomingCost = 0.4f;      // and against it outside its turn
    float closeCallBonus = 0.8f;    // seconds of preference for passing beside a vehicle

    void Start() override;
    void Update() override;

    float closeCallMargin = 0.45f;  // side clearance kept when passing close
    float aheadClearance = 0.12f;   // side clearance that still counts as in the way straight ahead
    float oncomingClearance = 0.6f; // side clearance always kept to an oncoming vehicle
    float sidewaysSpeed = 5;        // world units per second the rider counts on when changing lane

    float targetX = 0;  // the chosen lane's centre
    float aimX = 0;     // where the bike is steered: the lane, or close beside a vehicle
    bool onOncomingPhase = false;
    bool huntsCloseCalls = true;  // rides close beside vehicles for the near miss
    bool throughScreen = false;

private:
    struct LaneView {
        float timeToTrouble = kNoTrouble;  // seconds until the bike would reach something in this lane
        bool passesBeside = false;         // a vehicle in a neighbouring lane is about to be passed
        float besideX = 0, besideHalfWidth = 0;
        float closing = 0;  // closing speed on the trouble, internal units per second
        bool oncoming = false;  // the trouble comes towards the bike
    };
    // What lies ahead on the way to a lane, seen three ways: for a bike riding flat out (how
    // lanes are rated), for one riding as now, and from within the lane, nothing on the way there
    // counted.
    struct LaneViews {
        LaneView flatOut, now, there;
    };
    struct Rated {
        float x;
        bool oncoming;  // one of the oncoming lanes
        LaneViews views;
    };
    // How fast the bike is counted on going: as now, or flat out.
    enum class Pace { Now, FlatOut };
    // A live vehicle within reach of this frame's looks, with what every look asks of it worked
    // out once: where it is now and how soon the bike reaches it.
    struct Near {
        float x, laneX;         // where it is across the road, and the lane it is moving into
        float gap;              // world units from the bike's front to its rear
        float halfWidth;        // of its contact volume
        float widths;           // its half width and the bike's
        float frontLength;
        float closing;          // closing speed at the bike's speed now
        float reachedAt;        // seconds until the bike, at its speed now, reaches it
        float hit[2];           // the same counted for trouble (an oncoming one twice as near), per Pace
        float overlapEnd;       // seconds until it is passed at the speed now
        bool oncoming, moving;  // on the opposite side; changing lane
        bool passable;          // on the own side, about to be passed
    };
    // The vehicles every look of this frame considers, in pool order, found once per frame for
    // the bike at `z` along the road; and what is in the way straight ahead (current_).
    void FindNear(float z);
    // The first vehicle in pool order with the nearest trouble is the view's trouble.
    static void Nearer(LaneView& view, float hit, const Near& n);
    // What lies ahead on the way from `fromX` to each lane, four lanes weighed side by side.
    void Look(float fromX, Rated* lanes, std::size_t count) const;
    LaneViews Look(float fromX, float toX) const;
    void LookFour(float fromX, Rated* lanes, int count) const;
    static constexpr float kLaneClearance = 0.35f;
    static constexpr float kNoTrouble = 1e6f;
    // Picks the lane and the aim; leaves way_ for the pedals.
    void ChooseLane(float dt);
    // Seconds of braking that bring the bike within a safe speed of the trouble in `view`.
    float ShedTime(const LaneView& view) const;
    void Steer(float dt);
    void Pedals();
    void Wheelie();
    // Hands this frame's choices to the sources, or to the thumbs on the screen.
    void Apply();

    struct Choice {
        bool left = false, right = false, throttle = false, brake = false;
    };
    Choice choice_;
    ScreenThumbs thumbs_;

    MotorMover* bike_ = nullptr;
    InputController* input_ = nullptr;
    float phaseTimer_ = 0;
    float bikeHalfWidth_ = 0.5f;
    float bikeLength_ = 2;
    float bikeX_ = 0;     // where the bike is across the road, this frame
    LaneView current_{};  // straight ahead
    LaneView way_{};      // on the way to the chosen lane, riding as now
    std::vector<Rated> rated_;  // the lanes rated this frame
    std::vector<Near> near_;
    bool fast_ = false;  // fast enough for a near miss, this frame
};

}  // namespace game
