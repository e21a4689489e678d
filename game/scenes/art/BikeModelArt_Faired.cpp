/*
 * Builds the sport bike, superbike, hyper bike and race bike from one set of measurements. ShapeOf
 * turns the style into a FairedShape, and Faired bends one shared side outline to fit it, then
 * adds wheels, panels, exhaust and lamps to the kit's builders. Body points go through the local
 * function P, so panels and the lamps, vents and boards fixed to them move together when the nose
 * or tail changes. Wheel parts are placed from the axle positions instead. The lamp positions
 * returned come from the same points as the lenses.
 */
#include "game/scenes/art/BikeModelArt.h"
#include "game/scenes/art/BikePartKit.h"

namespace game {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using K = BikePartKit;

namespace {

constexpr Color kBoard{0.95f, 0.95f, 0.93f, 1};

// What sets the four faired bikes apart.
struct FairedShape {
    // The outline points in Faired are drawn for axles at 0.69 and -0.69, so a bike with these
    // values is not stretched.
    float front = 0.69f, rear = -0.69f, r = 0.3f;
    float bulk = 1;        // width of the fairing
    float noseDrop = 0;    // how low and far the nose reaches
    // 0.1 is the height already drawn into the outline; only the difference from it moves the
    // tail, so 0.08 lowers it slightly.
    float tailRise = 0.1f;
    float rearTyre = 0.18f;
    bool winglets = false;
    bool numberBoards = false;
    bool twinCans = false;
    bool slimLamps = false;
};

// Each case sets only what differs from the defaults above, and a style without a case gets the
// plain sport bike.
FairedShape ShapeOf(BikeStyle style) {
    FairedShape s;
    switch (style) {
        case BikeStyle::Superbike:
            s.front = 0.71f, s.rear = -0.71f;
            s.noseDrop = 0.04f, s.tailRise = 0.16f, s.rearTyre = 0.19f;
            s.slimLamps = true;
            break;
        case BikeStyle::Hyper:
            s.front = 0.76f, s.rear = -0.76f, s.r = 0.31f;
            s.bulk = 1.2f, s.tailRise = 0.08f, s.rearTyre = 0.2f;
            s.winglets = s.twinCans = true;
            break;
        case BikeStyle::Track:
            s.front = 0.7f, s.rear = -0.7f;
            s.noseDrop = 0.05f, s.tailRise = 0.18f, s.rearTyre = 0.21f;
            s.winglets = s.numberBoards = true;
            break;
        default: break;
    }
    return s;
}

}  // namespace

BikeModelArt::Lamps BikeModelArt::Faired(BikePartKit& kit, const BikeLook& look) {
    const FairedShape s = ShapeOf(look.style);
    const float r = s.r, w = s.bulk;
    // Outline points of the sport bike, stretched to this bike's wheelbase, its nose lowered
    // and its tail raised.
    const float stretch = s.front / 0.69f;
    // Takes a point as (z, y) of the unstretched outline. Both shifts start from zero at their
    // thresholds, so the outline bends without a step, and they must use z before it is stretched.
    // With noseDrop 0.05, tailRise 0.18 and front 0.7, the tail point (-0.74, 1.05) rises by 0.08
    // * 0.44 / 0.44 to 1.13 and moves back to z = -0.751, while a nose point at z = 0.9 drops by
    // the full 0.05.
    auto P = [&](float z, float y) {
        if (z > 0.6f) y -= s.noseDrop * (z - 0.6f) / 0.3f;
        if (z < -0.3f) y += (s.tailRise - 0.1f) * (-0.3f - z) / 0.44f;
        return Vector2{z * stretch, y};
    };
    kit.Wheel(s.front, r, 0.12f, WheelStyle::Alloy, look.rims, 0.16f);
    kit.Wheel(s.rear, r, s.rearTyre, WheelStyle::Alloy, look.rims, 0.11f);
    const Vector3 head{0, 0.98f, s.front - 0.23f};
    kit.Fork({0, r, s.front}, head, 0.1f, 0.03f, K::kAmber.Shaded(0.75f));
    // No mirrors on the bars: the road bikes get theirs on the fairing further down, and the race
    // bike has none.
    kit.Bars({0, 0.93f, head.z - 0.07f}, 0.28f, 0.08f, false);
    // Upper fairing with its screen, the lower fairing over the engine, tank, seat and tail.
    K::Profile(kit.paint, {P(0.9f, 0.78f), P(0.74f, 0.97f), P(0.5f, 1.0f), P(0.4f, 0.8f), P(0.46f, 0.64f), P(0.72f, 0.64f)},
               0.21f * w, 0.15f * w, Color::White());
    // P gives (z, y), so its x goes into the z slot and its y stays y when a 3D point is made.
    const Vector2 screenFoot = P(0.76f, 0.95f), screenTop = P(0.5f, 1.09f);
    K::Beam(kit.glass, {0, screenFoot.y, screenFoot.x}, {0, screenTop.y, screenTop.x}, {0.3f * w, 0.01f},
            {0.24f * w, 0.01f}, K::kGlassTint);
    K::Profile(kit.paint, {P(0.66f, 0.66f), P(0.4f, 0.8f), P(0.02f, 0.74f), P(-0.02f, 0.46f), P(0.18f, 0.3f), P(0.52f, 0.34f)},
               0.14f * w, 0.21f * w, Color::White());
    K::Profile(kit.paint, {P(0.44f, 0.96f), P(0.3f, 1.07f), P(0.02f, 1.04f), P(-0.12f, 0.93f), P(-0.04f, 0.8f), P(0.4f, 0.84f)},
               0.16f * w, 0.11f * w, Color::White());
    K::Profile(kit.metal, {P(-0.1f, 0.93f), P(-0.14f, 0.975f), P(-0.44f, 1.0f), P(-0.46f, 0.96f), P(-0.2f, 0.9f)}, 0.12f,
               0.11f, K::kSeat);
    K::Profile(kit.paint, {P(-0.12f, 0.9f), P(-0.44f, 1.04f), P(-0.7f, 1.1f), P(-0.74f, 1.05f), P(-0.5f, 0.86f), P(-0.2f, 0.8f)},
               0.12f * w, 0.06f * w, Color::White());
    // Halfway up the end of the tail panel, between its points at 1.05 and 1.1. The lens, the
    // plate's stay and the tail lamp position all hang from here.
    const Vector2 tail = P(-0.74f, 1.075f);
    const Vector3 tailEnd{0, tail.y, tail.x};
    kit.Lens(tailEnd + Vector3{0, 0, -0.012f}, {0.07f, 0.035f}, -1, K::kTailLens);
    kit.metal.Tube(tailEnd + Vector3{0, -0.12f, 0.08f}, {0, 0.62f, s.rear - 0.06f}, 0.01f, 5, K::kBlack);
    kit.metal.Box({0, 0.58f, s.rear - 0.06f}, {0.17f, 0.1f, 0.015f}, K::kBlack);
    for (float side : {-1.0f, 1.0f}) {
        // Vents in the lower fairing.
        const Vector2 vent = P(0.3f, 0.56f);
        // At y = 0.56 the lower fairing's half width is about 0.176, so a vent centred at 0.19
        // stands just outside it. Both scale with w, which keeps the vent visible on the wide
        // body.
        kit.metal.Box({side * 0.19f * w, vent.y, vent.x}, {0.012f, 0.1f, 0.2f}, K::kBlack);
        if (s.winglets) {
            const Vector2 wing = P(0.62f, 0.8f);
            K::Tilted(kit.paint, {side * 0.27f * w, wing.y, wing.x}, {0.12f, 0.015f}, {0.12f, 0.015f}, 0.2f, 4,
                      Color::White());
            // End plate. With w = 1 the wing is centred at 0.27 and 0.12 wide, so its tip is at
            // 0.33, where the plate sits.
            kit.metal.Box({side * 0.33f * w, wing.y, wing.x}, {0.008f, 0.07f, 0.2f}, K::kBlack);
        }
        K::Beam(kit.metal, {side * 0.12f, 0.46f, -0.2f}, {side * 0.11f, r, s.rear}, {0.05f, 0.1f}, look.frame);
        kit.metal.Tube({side * 0.12f, 0.5f, -0.24f}, {side * 0.2f, 0.48f, -0.3f}, 0.012f, 5, K::kSteel);
    }
    kit.metal.Box({0, 0.44f, 0.06f}, {0.26f, 0.24f, 0.38f}, look.engine);
    kit.metal.Tube({0, 0.48f, -0.22f}, {0, 0.8f, -0.32f}, 0.03f, 8, K::kAmber.Shaded(0.9f));
    if (s.twinCans) {
        for (float side : {-1.0f, 1.0f})
            kit.Silencer({side * 0.15f, 0.5f, -0.3f}, {side * 0.17f, 0.72f, s.rear + 0.04f}, 0.06f, look.exhaust);
    } else if (s.numberBoards) {
        kit.Silencer({0.14f, 0.58f, -0.3f}, {0.16f, 0.8f, -0.62f}, 0.055f, look.exhaust);
    } else {
        // noseDrop serves here as the mark of the superbike, whose can ends higher than the sport
        // bike's.
        kit.Silencer({0.16f, 0.36f, -0.14f}, {0.2f, s.noseDrop > 0 ? 0.66f : 0.56f, -0.6f}, 0.062f, look.exhaust);
    }
    K::Tilted(kit.accent, {0, 0.655f, s.front + 0.02f}, {0.12f, 0.025f}, {0.12f, 0.025f}, 0.34f, 10, Color::White());
    const Vector2 noseTip = P(0.9f, 0.78f);
    // The head position is filled in even for the race bike; hasHead is what tells the caller
    // there is no lamp.
    Lamps lamps{{0, noseTip.y + 0.02f, noseTip.x - 0.01f}, tailEnd + Vector3{0, 0, -0.02f}, !s.numberBoards};
    // The lamps (or the race number) sit on the sloping face just above the tip.
    const Vector2 face = P(0.85f, 0.84f);
    if (s.numberBoards) {
        kit.metal.Box({0, face.y, face.x}, {0.2f, 0.13f, 0.012f}, kBoard);
        // Half the board's depth, 0.006, plus half a digit's, 0.003, so the digits rest on the
        // board's face. The side boards do the same with 0.005 + 0.003.
        const Vector3 ahead{0, face.y, face.x + 0.009f};
        // Seen from ahead, the rider's right (-x) reads first.
        const Vector3 across = -Vector3::Right();
        // Tens first, then units, so 7 is shown as 07.
        K::Digit(kit.metal, ahead - across * 0.045f, across, 0.085f, look.number / 10, K::kBlack);
        K::Digit(kit.metal, ahead + across * 0.045f, across, 0.085f, look.number % 10, K::kBlack);
        for (float side : {-1.0f, 1.0f}) {
            const Vector2 at = P(-0.46f, 0.97f);
            const Vector3 board{side * 0.105f * w, at.y, at.x};
            kit.metal.Box(board, {0.01f, 0.1f, 0.18f}, kBoard);
            // Read from that side, its left is the bike's back on the right and its front on the left.
            const Vector3 along = side > 0 ? Vector3::Forward() : -Vector3::Forward();
            const Vector3 onFace = board + Vector3{side * 0.008f, 0, 0};
            K::Digit(kit.metal, onFace - along * 0.04f, along, 0.075f, look.number / 10, K::kBlack);
            K::Digit(kit.metal, onFace + along * 0.04f, along, 0.075f, look.number % 10, K::kBlack);
        }
    } else {
        // Slim lamps keep a fixed size and spacing; the others widen with the fairing.
        const float gap = s.slimLamps ? 0.065f : 0.06f * w;
        const engine::Vector2 size = s.slimLamps ? engine::Vector2{0.08f, 0.025f} : engine::Vector2{0.075f * w, 0.05f};
        for (float side : {-1.0f, 1.0f}) kit.Lens({side * gap, face.y, face.x + 0.012f}, size, 1, K::kHeadLens);
        const Vector2 mirror = P(0.56f, 1.0f);
        for (float side : {-1.0f, 1.0f}) {
            kit.paint.Box({side * 0.25f * w, mirror.y, mirror.x}, {0.1f, 0.055f, 0.05f}, Color::White());
            kit.metal.Tube({side * 0.16f * w, mirror.y - 0.04f, mirror.x + 0.02f},
                           {side * 0.22f * w, mirror.y - 0.01f, mirror.x}, 0.008f, 5, K::kBlack);
        }
    }
    return lamps;
}

}  // namespace game
