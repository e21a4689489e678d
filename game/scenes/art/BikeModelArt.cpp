/*
 * Builds a garage bike as a small tree of meshes. Build picks a shape function by style; that
 * function fills the kit's separate groups (paint, accent, metal, lamp and glass) and returns
 * where the lamps sit. Only then are the groups built, one child each, so that each can have its
 * own material. In the shape functions x is sideways with the right positive, y is up and z points
 * forward, all relative to the bike's root.
 */
#include "game/scenes/art/BikeModelArt.h"

#include "game/scenes/art/ArtMaterials.h"
#include "game/scenes/art/ArtObject.h"
#include "game/scenes/art/BikePartKit.h"

namespace game {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using K = BikePartKit;

BikeModelParts BikeModelArt::Build(const BikeLook& look, engine::Transform* parent, std::string name) {
    BikePartKit kit;
    Lamps lamps;
    switch (look.style) {
        case BikeStyle::Scooter: lamps = Scooter(kit, look); break;
        case BikeStyle::Standard:
        case BikeStyle::Naked:
        // Three styles share this shape function, as four share Faired below; the whole look is
        // passed along, so the style is still available there.
        case BikeStyle::Streetfighter: lamps = Roadster(kit, look); break;
        case BikeStyle::Cafe: lamps = Cafe(kit, look); break;
        case BikeStyle::Touring: lamps = Touring(kit, look); break;
        case BikeStyle::Sport:
        case BikeStyle::Superbike:
        case BikeStyle::Hyper:
        case BikeStyle::Track: lamps = Faired(kit, look); break;
    }
    BikeModelParts parts;
    // The name is copied, not moved, because the material and mesh names below are still built
    // from it.
    parts.root = ArtObject::Child(parent, name);
    engine::Transform* root = parts.root->transform();
    // Paint and accent are new materials for this bike, so recolouring them leaves other bikes
    // alone. The parts, lamp and visor materials further down are shared, and a change to one of
    // those shows on every bike using it.
    parts.paint = ArtMaterials::BikePaint(name + "_paint");
    parts.accent = ArtMaterials::BikePaint(name + "_accent");
    // Child names are fixed while mesh names carry the bike's name. A group that ends up empty
    // still gets its child, just without a renderer.
    ArtObject::MeshChild(root, "body", kit.BuildPaint(name + "_body"), parts.paint);
    ArtObject::MeshChild(root, "trim", kit.accent.Build(name + "_trim"), parts.accent);
    ArtObject::MeshChild(root, "parts", kit.metal.Build(name + "_parts"), ArtMaterials::BikeParts());
    ArtObject::MeshChild(root, "lamps", kit.lamp.Build(name + "_lamps"), ArtMaterials::Lamp());
    ArtObject::MeshChild(root, "screen", kit.glass.Build(name + "_screen"), ArtMaterials::Visor());
    // The headlamp object exists only when the shape reports a lamp, so code using parts.headlamp
    // has to allow for a bike without one. The tail lamp is created for every style.
    if (lamps.hasHead) parts.headlamp = ArtObject::Child(root, "headlamp", lamps.head);
    parts.taillamp = ArtObject::Child(root, "taillamp", lamps.tail);
    return parts;
}

BikeModelArt::Lamps BikeModelArt::Scooter(BikePartKit& kit, const BikeLook& look) {
    // r is handed to both wheels and reused as the height of the fork's foot, so the two move
    // together when it changes. The axles stand 0.6 + 0.58 = 1.18 apart.
    const float r = 0.2f, front = 0.6f, rear = -0.58f;
    kit.Wheel(front, r, 0.1f, WheelStyle::Alloy, look.rims, 0.12f);
    kit.Wheel(rear, r, 0.12f, WheelStyle::Alloy, look.rims, 0);
    kit.Fork({0, r, front}, {0, 0.8f, 0.46f}, 0.065f, 0.02f, K::kBlack);
    // Sits over the front wheel and follows front, but its height is a plain number: 0.445 clears
    // the wheel's top at 2 * 0.2 = 0.4, so a larger r needs it raised. White vertex colour lets
    // the accent material's colour show unchanged.
    K::Tilted(kit.accent, {0, 0.445f, front + 0.01f}, {0.12f, 0.03f}, {0.12f, 0.03f}, 0.3f, 6, Color::White());
    // The leg shield, wide at the floor and narrowing up to the bars, with the horn grille.
    K::Profile(kit.paint, {{0.56f, 0.3f}, {0.45f, 0.99f}, {0.36f, 0.97f}, {0.45f, 0.3f}}, 0.24f, 0.16f, Color::White());
    kit.metal.Box({0, 0.58f, 0.555f}, {0.15f, 0.16f, 0.03f}, K::kBlack);
    kit.Lens({0.19f, 0.9f, 0.44f}, {0.05f, 0.035f}, 1, K::kAmber);
    kit.Lens({-0.19f, 0.9f, 0.44f}, {0.05f, 0.035f}, 1, K::kAmber);
    // Floorboard over its painted skirt.
    kit.paint.Box({0, 0.22f, 0.17f}, {0.34f, 0.1f, 0.58f}, Color::White());
    // Rests exactly on the skirt: the skirt's top is 0.22 + 0.05 = 0.27, and so is this mat's
    // underside, 0.285 - 0.015.
    kit.metal.Box({0, 0.285f, 0.17f}, {0.3f, 0.03f, 0.54f}, K::kBlack);
    // The rounded rear body under the long seat, with a grab rail behind.
    K::Profile(kit.paint, {{-0.02f, 0.2f}, {-0.06f, 0.64f}, {-0.2f, 0.77f}, {-0.7f, 0.75f}, {-0.86f, 0.62f},
                           {-0.84f, 0.44f}, {-0.6f, 0.3f}},
               0.17f, 0.15f, Color::White());
    // Profile points are (z, y) pairs tracing the side view: {-0.16, 0.84} lies 0.16 behind the
    // origin and 0.84 up.
    K::Profile(kit.metal, {{-0.1f, 0.76f}, {-0.16f, 0.84f}, {-0.64f, 0.855f}, {-0.72f, 0.77f}}, 0.15f, 0.14f, K::kSeat);
    kit.metal.Tube({-0.14f, 0.8f, -0.76f}, {0.14f, 0.8f, -0.76f}, 0.012f, 6, K::kSteel);
    // The bars sit in a painted cowl that carries the headlamp.
    K::Tilted(kit.paint, {0, 1.02f, 0.4f}, {0.24f, 0.14f}, {0.5f, 0.1f}, 0.2f, 4, Color::White());
    kit.Bars({0, 1.03f, 0.35f}, 0.34f, 0.04f, true);
    kit.Lens({0, 1.02f, 0.505f}, {0.15f, 0.07f}, 1, K::kHeadLens);
    // Engine and belt case on the left, shock and silencer on the right.
    kit.metal.Box({-0.12f, 0.3f, -0.34f}, {0.1f, 0.16f, 0.52f}, look.engine);
    kit.metal.Box({-0.12f, 0.42f, -0.1f}, {0.08f, 0.12f, 0.16f}, look.engine.Shaded(0.8f));
    kit.metal.Tube({0.12f, 0.27f, -0.56f}, {0.12f, 0.56f, -0.4f}, 0.025f, 8, K::kTailLens.Shaded(0.7f));
    kit.metal.Tube({0.03f, 0.2f, -0.02f}, {0.14f, 0.22f, -0.32f}, 0.02f, 8, look.exhaust);
    kit.Silencer({0.15f, 0.27f, -0.36f}, {0.18f, 0.35f, -0.74f}, 0.055f, look.exhaust);
    // The -1 turns the lens to the rear; the headlamp and indicators pass 1 to face forward.
    kit.Lens({0, 0.58f, -0.855f}, {0.15f, 0.05f}, -1, K::kTailLens);
    kit.metal.Box({0, 0.44f, -0.84f}, {0.17f, 0.1f, 0.02f}, K::kBlack);
    // Head position, tail position, then whether there is a headlamp. Each point sits 0.015
    // outside its lens, 0.52 against 0.505 in front and -0.87 against -0.855 behind, so move them
    // along with the lenses.
    return {{0, 1.02f, 0.52f}, {0, 0.58f, -0.87f}, true};
}

BikeModelArt::Lamps BikeModelArt::Cafe(BikePartKit& kit, const BikeLook& look) {
    // The front and rear axles are equally far from the origin, 1.42 apart. The swingarm below
    // ends at r and rear, so it follows the rear wheel.
    const float r = 0.31f, front = 0.71f, rear = -0.71f;
    kit.Wheel(front, r, 0.11f, WheelStyle::Spokes, look.rims, 0.15f);
    kit.Wheel(rear, r, 0.14f, WheelStyle::Spokes, look.rims, 0);
    kit.Fork({0, r, front}, {0, 0.98f, 0.5f}, 0.1f, 0.028f, K::kChrome);
    // Clip-ons low under the top clamp.
    kit.Bars({0, 0.92f, 0.46f}, 0.3f, 0.1f, false);
    kit.RoundLamp({0, 0.9f, 0.71f}, 0.09f, K::kChrome);
    K::Tilted(kit.paint, {0, 0.93f, 0.62f}, {0.26f, 0.26f}, {0.2f, 0.2f}, 0.1f, -10, Color::White());
    K::Beam(kit.glass, {0, 1.02f, 0.64f}, {0, 1.12f, 0.57f}, {0.22f, 0.008f}, {0.2f, 0.008f}, K::kGlassTint);
    // Long flat tank with rubber knee pads, flat seat and the humped cowl behind it.
    K::Tilted(kit.paint, {0, 0.94f, 0.2f}, {0.3f, 0.22f}, {0.3f, 0.19f}, 0.56f, 2, Color::White());
    // The tank is 0.3 wide, so its sides are at 0.15; a pad 0.006 thick centred on 0.152 reaches
    // 0.155 and stands just proud of the paint.
    for (float side : {-1.0f, 1.0f})
        kit.metal.Box({side * 0.152f, 0.92f, 0.04f}, {0.006f, 0.08f, 0.14f}, K::kBlack);
    kit.metal.Box({0, 0.87f, -0.24f}, {0.26f, 0.07f, 0.36f}, K::kSeat);
    K::Tilted(kit.paint, {0, 0.92f, -0.5f}, {0.26f, 0.17f}, {0.2f, 0.12f}, 0.22f, -8, Color::White());
    kit.Lens({0, 0.88f, -0.625f}, {0.1f, 0.04f}, -1, K::kTailLens);
    // Cradle frame: the loop under the engine and the rails back to the seat.
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * 0.1f;
        // Each tube starts where the one before it ended, at (x, 0.24, 0.3) and then (x, 0.24,
        // -0.14); moving one joint means changing both tubes or the loop opens.
        kit.metal.Tube({side * 0.06f, 0.92f, 0.48f}, {x, 0.24f, 0.3f}, 0.016f, 6, look.frame);
        kit.metal.Tube({x, 0.24f, 0.3f}, {x, 0.24f, -0.14f}, 0.016f, 6, look.frame);
        kit.metal.Tube({x, 0.24f, -0.14f}, {x, 0.82f, -0.2f}, 0.016f, 6, look.frame);
        kit.metal.Tube({side * 0.11f, 0.83f, -0.2f}, {side * 0.1f, 0.85f, -0.6f}, 0.014f, 6, look.frame);
        // Swingarm and twin shocks.
        K::Beam(kit.metal, {side * 0.12f, 0.4f, -0.16f}, {side * 0.12f, r, rear}, {0.035f, 0.05f}, K::kBlack);
        kit.metal.Tube({side * 0.13f, 0.35f, -0.62f}, {side * 0.13f, 0.81f, -0.42f}, 0.024f, 8, K::kChrome);
        // Twin megaphones rising to the back.
        kit.metal.Tube({side * 0.08f, 0.64f, 0.3f}, {side * 0.12f, 0.32f, 0.34f}, 0.022f, 8, look.exhaust);
        // Shares its first point with the end of the header pipe above, so the bend stays joined.
        kit.metal.Tube({side * 0.12f, 0.32f, 0.34f}, {side * 0.15f, 0.28f, -0.02f}, 0.022f, 8, look.exhaust);
        kit.Silencer({side * 0.15f, 0.29f, -0.06f}, {side * 0.17f, 0.42f, -0.64f}, 0.045f, look.exhaust);
    }
    // Parallel twin: crankcase, finned barrels and a polished head cover.
    kit.metal.Box({0, 0.4f, 0.05f}, {0.36f, 0.24f, 0.44f}, look.engine);
    // Fins 0.02 thick repeat every 0.032, leaving gaps of 0.012. Each is also 0.006 further
    // forward, so the barrels lean: the last, i = 5, is at y 0.71 and z 0.18, the z of the head
    // cover above it. Odd fins are 0.006 narrower, which breaks up the edge.
    for (int i = 0; i < 6; ++i)
        kit.metal.Box({0, 0.55f + 0.032f * static_cast<float>(i), 0.15f + 0.006f * static_cast<float>(i)},
                      {0.3f - 0.006f * static_cast<float>(i % 2), 0.02f, 0.22f}, look.engine.Shaded(1.15f));
    kit.metal.Box({0, 0.76f, 0.18f}, {0.28f, 0.05f, 0.2f}, K::kChrome);
    K::Tilted(kit.accent, {0, 0.67f, front + 0.02f}, {0.11f, 0.02f}, {0.11f, 0.02f}, 0.32f, 8, Color::White());
    kit.metal.Box({0, 0.69f, -0.74f}, {0.16f, 0.02f, 0.22f}, K::kChrome);
    // The tail point is 0.01 behind the tail lens at -0.625, and the head point 0.01 ahead of the
    // round lamp's centre at 0.71.
    return {{0, 0.9f, 0.72f}, {0, 0.88f, -0.635f}, true};
}

BikeModelArt::Lamps BikeModelArt::Touring(BikePartKit& kit, const BikeLook& look) {
    // The longest of the three layouts here, with 1.56 between axles. As on the others, r also
    // sets the height of the fork's foot and of the rear ends of the swingarm beams.
    const float r = 0.31f, front = 0.78f, rear = -0.78f;
    kit.Wheel(front, r, 0.12f, WheelStyle::Alloy, look.rims, 0.16f);
    kit.Wheel(rear, r, 0.16f, WheelStyle::Alloy, look.rims, 0);
    kit.Fork({0, r, front}, {0, 1.0f, 0.56f}, 0.11f, 0.032f, K::kBlack);
    // The big fairing with its twin lamps, wide mirrors and the tall screen.
    K::Tilted(kit.paint, {0, 0.98f, 0.6f}, {0.46f, 0.34f}, {0.68f, 0.5f}, 0.34f, -12, Color::White());
    K::Tilted(kit.paint, {0, 0.64f, 0.44f}, {0.46f, 0.3f}, {0.56f, 0.36f}, 0.3f, 0, Color::White());
    kit.Lens({0.12f, 0.95f, 0.775f}, {0.16f, 0.08f}, 1, K::kHeadLens);
    kit.Lens({-0.12f, 0.95f, 0.775f}, {0.16f, 0.08f}, 1, K::kHeadLens);
    K::Beam(kit.glass, {0, 1.13f, 0.68f}, {0, 1.5f, 0.52f}, {0.52f, 0.012f}, {0.42f, 0.012f}, K::kGlassTint);
    for (float side : {-1.0f, 1.0f}) {
        kit.paint.Box({side * 0.36f, 1.06f, 0.52f}, {0.13f, 0.08f, 0.06f}, Color::White());
        // The mirror housing's front face is at 0.52 + 0.03 = 0.55, so 0.555 keeps the indicator
        // just in front of it instead of buried inside.
        kit.Lens({side * 0.4f, 1.06f, 0.555f}, {0.04f, 0.03f}, 1, K::kAmber);
    }
    kit.Bars({0, 1.14f, 0.4f}, 0.36f, 0.08f, false);
    K::Tilted(kit.paint, {0, 1.02f, 0.18f}, {0.46f, 0.26f}, {0.36f, 0.22f}, 0.44f, 4, Color::White());
    // Stepped two-up seat with the backrest on the top case.
    kit.metal.Box({0, 0.9f, -0.2f}, {0.38f, 0.09f, 0.42f}, K::kSeat);
    // The step: the front seat's top is at 0.945 and this one's at 1.02.
    kit.metal.Box({0, 0.98f, -0.56f}, {0.36f, 0.08f, 0.34f}, K::kSeat);
    K::Tilted(kit.paint, {0, 0.86f, -0.72f}, {0.34f, 0.18f}, {0.3f, 0.16f}, 0.4f, -4, Color::White());
    K::Tilted(kit.paint, {0, 1.08f, -0.92f}, {0.44f, 0.3f}, {0.4f, 0.26f}, 0.34f, 0, Color::White());
    // Centred on z -0.75, which is the top case's front face (-0.92 + 0.17), so the pad is half
    // sunk into the case.
    kit.metal.Box({0, 1.13f, -0.75f}, {0.32f, 0.18f, 0.05f}, K::kSeat);
    // The top case ends at -0.92 - 0.17 = -1.09; the light strip sits 0.005 beyond that. The lens
    // below clears the tail section's end at -0.92 by the same amount.
    kit.Lens({0, 1.03f, -1.095f}, {0.3f, 0.03f}, -1, K::kTailLens);
    kit.Lens({0, 0.84f, -0.925f}, {0.2f, 0.05f}, -1, K::kTailLens);
    for (float side : {-1.0f, 1.0f}) {
        // Panniers with their lid seams.
        K::Tilted(kit.paint, {side * 0.31f, 0.66f, -0.7f}, {0.2f, 0.34f}, {0.2f, 0.3f}, 0.54f, -3, Color::White());
        // Slightly wider and longer than the pannier (0.206 against 0.2, 0.55 against 0.54), so
        // the seam shows as a thin raised line rather than vanishing inside the lid.
        kit.metal.Box({side * 0.31f, 0.8f, -0.7f}, {0.206f, 0.018f, 0.55f}, K::kBlack);
        // Boxer cylinders standing out either side, with crash bars ahead of them.
        kit.metal.Tube({side * 0.15f, 0.5f, 0.24f}, {side * 0.38f, 0.52f, 0.28f}, 0.075f, 12, look.engine);
        // The cover's inner face, 0.41 - 0.03 = 0.38, meets the cylinder's outer end. The
        // cylinder's inner end at 0.15 likewise meets the side of the 0.3 wide crankcase added
        // after the loop.
        kit.metal.Box({side * 0.41f, 0.52f, 0.28f}, {0.06f, 0.17f, 0.22f}, K::kChrome);
        kit.metal.Tube({side * 0.28f, 0.74f, 0.4f}, {side * 0.47f, 0.52f, 0.38f}, 0.014f, 6, K::kChrome);
        // Continues from the end of the upper bar at 0.47, which is 0.03 further out than the
        // cylinder cover's outer face at 0.44.
        kit.metal.Tube({side * 0.47f, 0.52f, 0.38f}, {side * 0.4f, 0.34f, 0.32f}, 0.014f, 6, K::kChrome);
    }
    kit.metal.Box({0, 0.46f, 0.12f}, {0.3f, 0.3f, 0.46f}, look.engine);
    // Shaft drive on the right, the silencer above it.
    K::Beam(kit.metal, {0.13f, 0.42f, -0.1f}, {0.13f, r, rear}, {0.07f, 0.09f}, look.engine);
    K::Beam(kit.metal, {-0.12f, 0.42f, -0.1f}, {-0.12f, r, rear}, {0.04f, 0.07f}, K::kBlack);
    kit.metal.Tube({0.12f, 0.44f, 0.22f}, {0.22f, 0.36f, -0.2f}, 0.028f, 8, look.exhaust);
    kit.Silencer({0.23f, 0.38f, -0.24f}, {0.26f, 0.48f, -0.72f}, 0.065f, look.exhaust);
    K::Tilted(kit.accent, {0, 0.67f, front + 0.02f}, {0.15f, 0.03f}, {0.15f, 0.03f}, 0.38f, 6, Color::White());
    // One point stands for each pair of lenses: the head point lies midway between the twin lamps
    // at x = 0.12 and -0.12, and the tail point belongs to the lower rear lens, not to the strip
    // on the top case.
    return {{0, 0.95f, 0.79f}, {0, 0.84f, -0.935f}, true};
}

}  // namespace game
