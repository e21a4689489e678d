#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/render/MeshBuilder.h"

namespace game {

enum class WheelStyle { Spokes, Alloy, Disc };

// The builders one bike model is assembled in, one per kind of surface, and the parts every bike
// shares (wheels, forks, bars, lamps). The bike faces +z with its origin on the ground halfway
// between the axles; x is its right.
class BikePartKit {
public:
    static constexpr engine::Color kSeat{0.09f, 0.085f, 0.085f, 1};
    static constexpr engine::Color kBlack{0.08f, 0.08f, 0.09f, 1};
    static constexpr engine::Color kSteel{0.62f, 0.63f, 0.66f, 1};
    static constexpr engine::Color kChrome{0.86f, 0.87f, 0.9f, 1};
    static constexpr engine::Color kTailLens{0.95f, 0.06f, 0.04f, 1};
    static constexpr engine::Color kAmber{1.0f, 0.55f, 0.05f, 1};
    static constexpr engine::Color kHeadLens{1.0f, 0.97f, 0.86f, 1};
    static constexpr engine::Color kGlassTint{0.55f, 0.65f, 0.75f, 0.45f};

    // Panels in the rider's colour (white here: the paint material colours them). Their sides
    // carry the decal, mapped from the side across the whole bike.
    engine::MeshBuilder paint;
    // Smaller painted parts (fenders, rim stripes) that wear the colour but never the decal.
    engine::MeshBuilder accent;
    // Everything in its own colour: frame, engine, tyres, seat, chrome.
    engine::MeshBuilder metal;
    // Lit lenses: head, tail and indicator lamps.
    engine::MeshBuilder lamp;
    // See-through screens.
    engine::MeshBuilder glass;

    // A tapered box (front and back faces as width x height) centred at `c`, its length along
    // z turned by `pitch` degrees about x (positive lowers its front).
    static void Tilted(engine::MeshBuilder& b, engine::Vector3 c, engine::Vector2 front, engine::Vector2 back,
                       float depth, float pitch, engine::Color color);
    // A box of the given cross-section (width x height) running from `from` to `to`, which
    // differ only in y and z.
    static void Beam(engine::MeshBuilder& b, engine::Vector3 from, engine::Vector3 to, engine::Vector2 section,
                     engine::Color color) {
        Beam(b, from, to, section, section, color);
    }
    // The same, its section changing from one end to the other.
    static void Beam(engine::MeshBuilder& b, engine::Vector3 from, engine::Vector3 to, engine::Vector2 fromSection,
                     engine::Vector2 toSection, engine::Color color);
    // A convex side outline (points as (z, y), counter-clockwise as seen from the right) made
    // solid across the bike: `bottomHalfWidth` either side at its lowest point, narrowing or
    // widening linearly to `topHalfWidth` at its highest.
    static void Profile(engine::MeshBuilder& b, std::initializer_list<engine::Vector2> outline, float bottomHalfWidth,
                        float topHalfWidth, engine::Color color, float x = 0);
    // A seven-segment digit `height` tall standing at `centre`, drawn along `across` (a unit
    // axis: x for a face looking forward, z for one looking sideways).
    static void Digit(engine::MeshBuilder& b, engine::Vector3 centre, engine::Vector3 across, float height, int digit,
                      engine::Color color);

    // A wheel on the ground at `z`: tyre, rim with its spokes, hub and, unless `brake` is 0, a
    // brake disc of that radius on the right.
    void Wheel(float z, float radius, float width, WheelStyle style, engine::Color rim, float brake);
    // Two fork legs from beside the axle up to the top clamp, which joins them.
    void Fork(engine::Vector3 axle, engine::Vector3 top, float halfSpread, float legRadius, engine::Color color);
    // A handlebar across `centre`, grips at its ends, and mirrors on stalks when `mirrors`.
    void Bars(engine::Vector3 centre, float halfWidth, float sweep, bool mirrors);
    // A round headlamp: its shell facing forward and the lens on its front.
    void RoundLamp(engine::Vector3 centre, float radius, engine::Color shell);
    // A flat rectangular lens facing forward (+1) or back (-1).
    void Lens(engine::Vector3 centre, engine::Vector2 size, float facing, engine::Color color);
    // A silencer from `from` to `to`, with a dark end cap.
    void Silencer(engine::Vector3 from, engine::Vector3 to, float radius, engine::Color color);

    // The painted mesh, its sides mapped for the decal: u runs from the back of the paint to its
    // front, v from its bottom to its top; faces that do not look sideways read the texture's
    // corner, which every decal leaves blank.
    engine::MeshPtr BuildPaint(std::string name);
};

}  // namespace game
