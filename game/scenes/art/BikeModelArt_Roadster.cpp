/*
 * Builds the three bikes without a fairing: the standard, the naked bike and the streetfighter.
 * ShapeOf picks the measurements and the kinds of frame and lamp, and Roadster adds the parts to
 * the kit's builders. The frame kind also decides things beyond the frame, such as rear tyre
 * width, fork colour, tank shrouds, radiator and exhaust, so a new frame kind has to be checked
 * against each of those tests. Head, lampAt and tailEnd are anchor points that several parts
 * share, and the last two also give the lamp positions returned.
 */
#include "game/scenes/art/BikeModelArt.h"

#include <utility>

#include "game/scenes/art/BikePartKit.h"

namespace game {

using engine::Color;
using engine::Vector3;
using K = BikePartKit;

namespace {

// What sets the three unfaired bikes apart.
struct RoadsterShape {
    // Axle positions along the bike and the wheel radius. The axles stand at height r, so the
    // tyres touch y = 0.
    float front = 0.69f, rear = -0.69f, r = 0.3f;
    float tailRise = 0;  // how far the tail's end stands above the seat
    WheelStyle wheels = WheelStyle::Alloy;
    // Also used as the mark of the bike's class: Cradle means the standard, and many tests below
    // ask only whether the frame is Cradle or not.
    enum Frame { Cradle, Trellis, Spar } frame = Cradle;
    bool twinShock = false;
    enum Lamp { Round, Hex, Stacked } lamp = Round;
    float barsHalf = 0.34f, barsY = 1.1f;
};

// The standard has no case of its own, so a style not named here gets its smaller wheels, higher
// bars and twin shocks.
RoadsterShape ShapeOf(BikeStyle style) {
    RoadsterShape s;
    switch (style) {
        case BikeStyle::Naked:
            s.tailRise = 0.08f;
            s.frame = RoadsterShape::Trellis;
            s.lamp = RoadsterShape::Hex;
            s.front = 0.7f, s.rear = -0.7f;
            break;
        case BikeStyle::Streetfighter:
            s.tailRise = 0.18f;
            s.frame = RoadsterShape::Spar;
            s.lamp = RoadsterShape::Stacked;
            s.front = 0.72f, s.rear = -0.72f;
            s.barsHalf = 0.4f, s.barsY = 1.12f;
            break;
        default:
            s.twinShock = true;
            s.r = 0.29f, s.front = 0.66f, s.rear = -0.66f;
            s.barsHalf = 0.35f, s.barsY = 1.14f;
            break;
    }
    return s;
}

}  // namespace

BikeModelArt::Lamps BikeModelArt::Roadster(BikePartKit& kit, const BikeLook& look) {
    const RoadsterShape s = ShapeOf(look.style);
    const float r = s.r;
    kit.Wheel(s.front, r, 0.12f, s.wheels, look.rims, 0.15f);
    kit.Wheel(s.rear, r, s.frame == RoadsterShape::Cradle ? 0.14f : 0.18f, s.wheels, look.rims, 0.11f);
    // Top of the fork. The bars, the front ends of the frame tubes and the indicators are placed
    // from its z, so they follow the front axle.
    const Vector3 head{0, 1.0f, s.front - 0.21f};
    kit.Fork({0, r, s.front}, head, 0.1f, 0.028f, s.frame == RoadsterShape::Cradle ? K::kSteel : K::kAmber.Shaded(0.8f));
    kit.Bars({0, s.barsY, head.z - 0.06f}, s.barsHalf, 0.06f, true);
    Vector3 lampAt{0, 0.93f, s.front - 0.04f};
    switch (s.lamp) {
        case RoadsterShape::Round: kit.RoundLamp(lampAt, 0.085f, K::kChrome); break;
        case RoadsterShape::Hex:
            // The shell is 0.12 deep and centred 0.06 behind lampAt, which brings its smaller
            // front face to the lamp point. The lens then sits just ahead of it.
            K::Tilted(kit.paint, lampAt - Vector3{0, 0, 0.06f}, {0.18f, 0.16f}, {0.24f, 0.22f}, 0.12f, -8, Color::White());
            kit.Lens(lampAt + Vector3{0, 0, 0.004f}, {0.13f, 0.1f}, 1, K::kHeadLens);
            break;
        case RoadsterShape::Stacked:
            // Moved up and down by 0.055 with a radius of 0.05, the two lamps leave a gap of 0.01
            // between them.
            kit.RoundLamp(lampAt + Vector3{0, 0.055f, 0}, 0.05f, K::kBlack);
            kit.RoundLamp(lampAt - Vector3{0, 0.055f, 0}, 0.05f, K::kBlack);
            break;
    }
    // Tank, with shrouds on the two sportier bikes reaching forward past the head.
    K::Tilted(kit.paint, {0, 0.94f, 0.2f}, {0.36f, 0.25f}, {0.26f, 0.18f}, 0.48f, 3, Color::White());
    // Sloped more steeply on the streetfighter, 12 degrees against 6; a positive pitch lowers the
    // front end.
    if (s.frame != RoadsterShape::Cradle)
        for (float side : {-1.0f, 1.0f})
            K::Tilted(kit.paint, {side * 0.19f, 0.83f, 0.4f}, {0.03f, 0.12f}, {0.05f, 0.26f}, 0.3f,
                      s.frame == RoadsterShape::Spar ? 12.0f : 6.0f, Color::White());
    // Seat, and the tail rising from it to its lamp.
    const float seatY = 0.86f;
    kit.metal.Box({0, seatY, -0.24f}, {0.28f, 0.07f, 0.44f}, K::kSeat);
    // On the streetfighter this is 0.86 + 0.04 + 0.18 = 1.08 high, at z = -0.72 + 0.02 = -0.7. The
    // tail lens, the plate's stay and the returned lamp position follow it.
    const Vector3 tailEnd{0, seatY + 0.04f + s.tailRise, s.rear + 0.02f};
    // Here the beam runs backwards, so Beam turns the box right round. The wide section still lies
    // at the seat and the narrow one at the lamp.
    K::Beam(kit.paint, {0, seatY - 0.02f, -0.38f}, tailEnd, {0.3f, 0.14f}, {0.12f, 0.07f}, Color::White());
    if (s.frame == RoadsterShape::Cradle) {
        kit.metal.Box({0, seatY + 0.045f, -0.5f}, {0.26f, 0.04f, 0.2f}, K::kSeat);
        kit.metal.Tube({-0.15f, seatY + 0.03f, -0.42f}, {-0.13f, seatY + 0.03f, -0.66f}, 0.012f, 6, K::kSteel);
        kit.metal.Tube({0.15f, seatY + 0.03f, -0.42f}, {0.13f, seatY + 0.03f, -0.66f}, 0.012f, 6, K::kSteel);
        // Painted side covers under the seat.
        for (float side : {-1.0f, 1.0f})
            kit.paint.Box({side * 0.13f, 0.7f, -0.2f}, {0.03f, 0.16f, 0.26f}, Color::White());
    }
    kit.Lens(tailEnd + Vector3{0, -0.01f, -0.012f}, {0.09f, 0.035f}, -1, K::kTailLens);
    kit.metal.Tube(tailEnd + Vector3{0, -0.05f, 0}, {0, 0.62f, s.rear - 0.1f}, 0.012f, 5, K::kBlack);
    kit.metal.Box({0, 0.58f, s.rear - 0.1f}, {0.17f, 0.1f, 0.015f}, K::kBlack);
    // Frame, swingarm and shocks.
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * 0.12f;
        switch (s.frame) {
            case RoadsterShape::Cradle:
                // Each tube starts where the last one ended, so the down tube, bottom rail and
                // rear upright join. Change a shared corner in both calls.
                kit.metal.Tube({side * 0.05f, 0.95f, head.z - 0.02f}, {x * 0.8f, 0.26f, 0.32f}, 0.016f, 6, look.frame);
                kit.metal.Tube({x * 0.8f, 0.26f, 0.32f}, {x, 0.26f, -0.14f}, 0.016f, 6, look.frame);
                kit.metal.Tube({x, 0.26f, -0.14f}, {x, 0.82f, -0.2f}, 0.016f, 6, look.frame);
                break;
            case RoadsterShape::Trellis: {
                // Triangulated tubes from the head back to the swingarm pivot.
                const Vector3 top0{side * 0.08f, 0.93f, head.z - 0.04f}, top1{side * 0.13f, 0.86f, 0.12f},
                    top2{side * 0.13f, 0.8f, -0.18f};
                const Vector3 low0{side * 0.09f, 0.74f, head.z - 0.02f}, low1{side * 0.13f, 0.62f, 0.1f},
                    low2{side * 0.13f, 0.48f, -0.2f};
                // Four tubes form the upper and lower rails; the other five zigzag between them
                // and make the triangles. Since they use named corners, moving one corner moves
                // each tube that meets there.
                const std::pair<Vector3, Vector3> tubes[] = {{top0, top1}, {top1, top2}, {low0, low1},
                                                             {low1, low2}, {top0, low0}, {top1, low0},
                                                             {top1, low1}, {top2, low1}, {top2, low2}};
                for (const auto& [a, b] : tubes) kit.metal.Tube(a, b, 0.014f, 6, look.frame);
                break;
            }
            case RoadsterShape::Spar:
                K::Beam(kit.metal, {side * 0.12f, 0.92f, head.z - 0.04f}, {side * 0.14f, 0.56f, -0.2f}, {0.04f, 0.11f},
                        look.frame);
                break;
        }
        // The swingarm ends at the rear axle's height and z, so it follows the wheel when the
        // wheelbase or radius changes.
        K::Beam(kit.metal, {x, 0.46f, -0.2f}, {x, r, s.rear}, {0.04f, 0.07f},
                s.frame == RoadsterShape::Cradle ? K::kBlack : K::kSteel);
        // At 0.13 from the centre and 0.022 thick, each shock's inner edge is at 0.108, clear of
        // the 0.14 wide tyre, whose side is at 0.07.
        if (s.twinShock) kit.metal.Tube({side * 0.13f, 0.34f, s.rear + 0.08f}, {side * 0.13f, 0.8f, -0.4f}, 0.022f, 8, K::kChrome);
    }
    // A bike has either the twin shocks or this single one on the centre line.
    if (!s.twinShock) kit.metal.Tube({0, 0.46f, -0.24f}, {0, 0.8f, -0.36f}, 0.03f, 8, K::kAmber.Shaded(0.9f));
    // Engine: crankcase, the cylinders leaning forward, and a radiator on the water-cooled two.
    kit.metal.Box({0, 0.44f, 0.06f}, {0.34f, 0.28f, 0.46f}, look.engine);
    K::Tilted(kit.metal, {0, 0.66f, 0.2f}, {0.3f, 0.1f}, {0.3f, 0.1f}, 0.24f, -25, look.engine.Shaded(1.2f));
    // Round side covers. The crankcase is 0.34 wide, so they start on its sides at 0.17 and stand
    // out by 0.03.
    for (float side : {-1.0f, 1.0f})
        kit.metal.Tube({side * 0.17f, 0.4f, 0.0f}, {side * 0.2f, 0.4f, 0.0f}, 0.11f, 14, look.engine.Shaded(1.3f));
    if (s.frame != RoadsterShape::Cradle) kit.metal.Box({0, 0.66f, 0.44f}, {0.34f, 0.26f, 0.05f}, K::kBlack);
    // Exhaust: the standard's long low silencer, a short can on the naked, twin stubs under the
    // streetfighter's tail.
    kit.metal.Tube({0.07f, 0.58f, 0.36f}, {0.12f, 0.22f, 0.3f}, 0.022f, 8, look.exhaust);
    // Starts where the down pipe ends and runs back under the engine. The silencers of the
    // standard and the naked bike begin a little behind its end.
    kit.metal.Tube({0.12f, 0.22f, 0.3f}, {0.14f, 0.22f, -0.08f}, 0.024f, 8, look.exhaust);
    if (s.frame == RoadsterShape::Cradle)
        kit.Silencer({0.15f, 0.26f, -0.14f}, {0.17f, 0.36f, -0.72f}, 0.05f, look.exhaust);
    else if (s.frame == RoadsterShape::Trellis)
        kit.Silencer({0.16f, 0.3f, -0.14f}, {0.19f, 0.44f, -0.5f}, 0.065f, look.exhaust);
    else
        for (float side : {-1.0f, 1.0f})
            kit.Silencer({side * 0.08f, 0.62f, -0.44f}, {side * 0.08f, 0.8f, s.rear + 0.02f}, 0.04f, look.exhaust);
    // Fender in the accent material. The tyre's top is at 2 * r, 0.6 at most on these bikes, so a
    // centre height of 0.66 leaves room over it.
    K::Tilted(kit.accent, {0, 0.66f, s.front + 0.02f}, {0.12f, 0.025f}, {0.12f, 0.025f}, 0.34f, 10, Color::White());
    kit.Lens({0.2f, 0.96f, head.z + 0.02f}, {0.04f, 0.03f}, 1, K::kAmber);
    kit.Lens({-0.2f, 0.96f, head.z + 0.02f}, {0.04f, 0.03f}, 1, K::kAmber);
    // Both points lie slightly outside their lenses, ahead of the front one and behind the rear
    // one. These bikes all have a headlamp.
    return {lampAt + Vector3{0, 0, 0.01f}, tailEnd + Vector3{0, -0.01f, -0.02f}, true};
}

}  // namespace game
