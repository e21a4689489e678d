/*
 * Builds one road piece as meshes from a set of lane centres. The RoadLayout factories derive the
 * road edges from the outermost lanes; RoadArt::Build then paints asphalt, lines, crossing stripes
 * and both borders into one builder and hangs lamps, scenery and the end marker under the same
 * root. Lines and cross streets are worked out from the layout on request, not stored, so the
 * kerbs here and the houses in SceneryArt leave the same gaps. Coordinates are local to the piece,
 * with z running from 0 to its length.
 */
#include "game/scenes/art/RoadArt.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "game/ride/traffic/MainTrafficManager.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "game/scenes/art/ArtMaterials.h"
#include "game/scenes/art/ArtObject.h"
#include "game/ride/world/StreetLights.h"
#include "game/scenes/art/SceneryArt.h"

namespace game {

using engine::Color;
using engine::MeshBuilder;
using engine::Vector3;

namespace {

constexpr Color kAsphalt{0.22f, 0.22f, 0.24f, 1};
constexpr Color kShoulder{0.3f, 0.29f, 0.28f, 1};
constexpr Color kWhite{0.92f, 0.92f, 0.9f, 1};
constexpr Color kYellow{0.95f, 0.75f, 0.1f, 1};
constexpr Color kSteel{0.62f, 0.64f, 0.66f, 1};
constexpr Color kKerb{0.7f, 0.7f, 0.68f, 1};
constexpr Color kPavement{0.55f, 0.55f, 0.53f, 1};
constexpr Color kSnow{0.93f, 0.95f, 0.98f, 1};
constexpr Color kReflector{1.0f, 0.45f, 0.05f, 1};
constexpr Color kLampHead{1.0f, 0.86f, 0.62f, 1};
constexpr Color kLampLight{1.0f, 0.82f, 0.58f, 1};  // warm, as sodium-white street light
constexpr float kLine = 0.15f;     // painted line width
// Three metres of paint in every ten. On a 200 m piece the last dash starts at 190, so the next
// piece carries the pattern on without a jump.
constexpr float kDash = 3, kDashPeriod = 10;
constexpr float kPaintY = 0.01f;   // paint sits just above the asphalt

void Strip(MeshBuilder& b, float x0, float x1, float y, float z0, float z1, Color c) {
    b.Quad({x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}, c);
}

void Line(MeshBuilder& b, float x, float length, Color c, bool dashed) {
    if (!dashed) {
        Strip(b, x - kLine / 2, x + kLine / 2, kPaintY, 0, length, c);
        return;
    }
    for (float z = 0; z + kDash <= length; z += kDashPeriod) Strip(b, x - kLine / 2, x + kLine / 2, kPaintY, z, z + kDash, c);
}

// Starting half a spacing in keeps the gap across a seam equal to the others: at 25 m on a 200 m
// piece the posts run from 12.5 to 187.5, and the next piece's first stands at 212.5.
void Posts(MeshBuilder& b, float x, float length, float every, float height, Color c, bool reflector) {
    for (float z = every / 2; z < length; z += every) {
        b.Box({x, height / 2, z}, {0.12f, height, 0.12f}, c);
        if (reflector) b.Box({x, height - 0.12f, z}, {0.14f, 0.1f, 0.14f}, kReflector);
    }
}

// What stands on each side of the road, per location.
void Border(MeshBuilder& b, const RoadLayout& l, float side) {
    const float edge = side < 0 ? l.leftBorder : l.rightBorder, len = l.length;
    auto out = [&](float d) { return edge + side * d; };
    // On the left a larger distance means a smaller x, so the ends are sorted; swapped ends would
    // reverse Strip's corner order and turn the quad over.
    auto band = [&](float d0, float d1, float y, Color c) {
        Strip(b, std::min(out(d0), out(d1)), std::max(out(d0), out(d1)), y, 0, len, c);
    };
    switch (l.location) {
        case Location::Highway:
            band(0, 1.4f, 0, kShoulder);
            Posts(b, out(1.3f), len, 4, 0.75f, kSteel, false);
            b.Box({out(1.25f), 0.6f, len / 2}, {0.06f, 0.32f, len}, kSteel);
            break;
        case Location::Desert:
            band(0, 1.0f, 0, kShoulder);
            Posts(b, out(1.2f), len, 25, 1.0f, kWhite, true);
            break;
        case Location::City: {
            // Kerb, then the pavement the buildings stand behind, broken by the cross streets.
            float z0 = 0;
            std::vector<float> cuts = RoadArt::Crossings(l);
            // An extra cut past the end closes the last stretch. At length 200 the cuts are 100
            // and 207: kerb runs from 0 to 93, then from 107 to 200, and the second pass stops
            // before painting a street. Without a crossing the one stretch is the full length.
            cuts.push_back(len + RoadArt::kCrossingWidth / 2);
            for (float c : cuts) {
                float z1 = c - RoadArt::kCrossingWidth / 2;
                if (z1 > z0) {
                    b.Box({out(0.15f), 0.08f, (z0 + z1) / 2}, {0.3f, 0.16f, z1 - z0}, kKerb);
                    b.Box({out(0.3f + 1.75f), 0.07f, (z0 + z1) / 2}, {3.5f, 0.14f, z1 - z0}, kPavement);
                }
                z0 = c + RoadArt::kCrossingWidth / 2;
                if (c > len) continue;
                // The cross street itself, and a stop line on each approach.
                float near = std::min(out(0), out(60)), far = std::max(out(0), out(60));
                b.Quad({near, 0.002f, c - RoadArt::kCrossingWidth / 2}, {near, 0.002f, c + RoadArt::kCrossingWidth / 2},
                       {far, 0.002f, c + RoadArt::kCrossingWidth / 2}, {far, 0.002f, c - RoadArt::kCrossingWidth / 2},
                       kAsphalt);
            }
            break;
        }
        case Location::Winter:
            band(0, 1.0f, 0, kShoulder);
            // Two stacked banks, the upper set back by 0.8 m. The lower reaches 0.4 and the upper
            // starts at 0.3, so no slit shows between them.
            b.Box({out(2.0f), 0.2f, len / 2}, {2.0f, 0.4f, len}, kSnow);
            b.Box({out(2.4f), 0.45f, len / 2}, {1.2f, 0.3f, len}, kSnow);
            Posts(b, out(1.1f), len, 25, 1.0f, kSteel, true);
            break;
    }
}

}  // namespace

RoadLayout RoadLayout::Around(std::vector<float> lanes, std::vector<float> oppositeLanes, float laneWidth,
                              Location location, float length) {
    RoadLayout l;
    l.lanes = std::move(lanes);
    l.oppositeLanes = std::move(oppositeLanes);
    l.laneWidth = laneWidth;
    l.location = location;
    l.length = length;
    std::vector<float> all = l.lanes;
    all.insert(all.end(), l.oppositeLanes.begin(), l.oppositeLanes.end());
    // Without lanes the default borders stay. Four lanes 2.96184 wide around 0 have their outer
    // centres at ±4.44276, which puts the edges at ±5.92368.
    if (!all.empty()) {
        auto [lo, hi] = std::minmax_element(all.begin(), all.end());
        l.leftBorder = *lo - laneWidth / 2;
        l.rightBorder = *hi + laneWidth / 2;
    }
    return l;
}

RoadLayout RoadLayout::FromSegment(const std::string& segmentName, Location location, float length) {
    // The first segment with this name and at least one own lane wins; one without own lanes is
    // passed over. Opposite lanes listed while hasOppositeLanes is false are dropped.
    for (const TrafficSegment& seg : MainTrafficManager::LoadSegments())
        if (seg.segmentName == segmentName && !seg.lanes.empty())
            return Around(seg.lanes, seg.hasOppositeLanes ? seg.oppositeLanes : std::vector<float>{}, seg.laneWidth,
                          location, length);
    engine::Debug::LogWarning("no road layout named '" + segmentName + "'; painting the four-lane road");
    const float w = 2.96184f;
    return Around({-1.5f * w, -0.5f * w, 0.5f * w, 1.5f * w}, {}, w, location, length);
}

std::vector<float> RoadArt::DashedLines(const RoadLayout& layout) {
    std::vector<float> out;
    // Each direction is sorted and paired on its own, so the gap between the two directions gets
    // no dashes. Own lanes 1.5 and 4.5 with oncoming -1.5 and -4.5 give lines at -3 and 3.
    for (const auto* side : {&layout.lanes, &layout.oppositeLanes}) {
        std::vector<float> xs = *side;
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 1; i < xs.size(); ++i) out.push_back((xs[i - 1] + xs[i]) / 2);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<float> RoadArt::CentreLines(const RoadLayout& layout) {
    if (layout.lanes.empty() || layout.oppositeLanes.empty()) return {};
    // Oncoming lanes lie on one side of the own ones; the line runs between the nearest two.
    float ownMin = *std::min_element(layout.lanes.begin(), layout.lanes.end());
    float ownMax = *std::max_element(layout.lanes.begin(), layout.lanes.end());
    float oppMin = *std::min_element(layout.oppositeLanes.begin(), layout.oppositeLanes.end());
    float oppMax = *std::max_element(layout.oppositeLanes.begin(), layout.oppositeLanes.end());
    // For the same lanes oppMax -1.5 lies below ownMin 1.5, so the line lands on 0; oncoming lanes
    // to the right take the second branch.
    return {oppMax < ownMin ? (oppMax + ownMin) / 2 : (ownMax + oppMin) / 2};
}

std::vector<float> RoadArt::Crossings(const RoadLayout& layout) {
    // The minimum of 42 m leaves at least 14 m of road before and after the street.
    if (layout.location != Location::City || layout.length < 3 * kCrossingWidth) return {};
    return {layout.length / 2};
}

bool RoadArt::OnCrossing(const RoadLayout& layout, float z0, float z1, float margin) {
    // Clamping the centre into the stretch gives the stretch's nearest point, which needs z0 <=
    // z1. For a street at 100 with margin 1, the stretch 70 to 95 is 5 m away and counts, while 70
    // to 92 is exactly 8 m away and does not.
    for (float c : Crossings(layout))
        if (std::fabs(std::clamp(c, z0, z1) - c) < kCrossingWidth / 2 + margin) return true;
    return false;
}

namespace {

// Lamp posts leaning over the road, a lamp every StreetLights::kSpacing metres on alternate
// sides; each head carries its light, which StreetLights lets shine after dark.
void StreetLamps(const RoadLayout& l, engine::Transform* root) {
    MeshBuilder poles, heads;
    int n = 0;
    for (float z = StreetLights::kSpacing / 2; z < l.length; z += StreetLights::kSpacing, ++n) {
        const float side = n % 2 == 0 ? -1.0f : 1.0f;
        const float foot = (side < 0 ? l.leftBorder : l.rightBorder) + side * 0.9f;
        // The foot stands 0.9 m outside the road edge and the head 2.2 m back from it, so the lamp
        // hangs 1.3 m inside the road.
        const Vector3 top{foot, 7.8f, z}, head{foot - side * 2.2f, 7.5f, z};
        poles.Tube({foot, 0, z}, top, 0.09f, 6, kSteel);
        poles.Tube(top, head + Vector3{side * 0.3f, 0.1f, 0}, 0.06f, 5, kSteel);
        heads.Box(head, {0.7f, 0.12f, 0.32f}, kLampHead);
        engine::GameObject* glow = ArtObject::Child(root, "streetLight", head + Vector3{0, -0.2f, 0});
        glow->AddComponentWith<engine::Light>([](engine::Light& light) {
            light.type = engine::LightType::Point;
            light.color = kLampLight;
            light.range = StreetLights::kRange;
            // Starts dark. RideArt collects the Light components below each piece into
            // StreetLights, so hanging under this root is what makes a lamp known to it.
            light.intensity = 0;
        });
    }
    ArtObject::MeshChild(root, "lampPosts", poles.Build("LampPosts"), ArtMaterials::Road());
    // Lit like a window: by the sun by day, by itself after dark.
    ArtObject::MeshChild(root, "lampHeads", heads.Build("LampHeads"), ArtMaterials::LitWindows());
}

}  // namespace

engine::GameObject* RoadArt::Build(const RoadLayout& l, engine::Transform* parent, std::string name, unsigned seed) {
    engine::GameObject* root = ArtObject::Child(parent, std::move(name));
    MeshBuilder b;
    Strip(b, l.leftBorder, l.rightBorder, 0, 0, l.length, kAsphalt);
    for (float x : DashedLines(l)) Line(b, x, l.length, kWhite, true);
    for (float x : CentreLines(l)) {
        Line(b, x - kLine * 0.8f, l.length, kYellow, false);
        Line(b, x + kLine * 0.8f, l.length, kYellow, false);
    }
    Line(b, l.leftBorder + kLine, l.length, kWhite, false);
    Line(b, l.rightBorder - kLine, l.length, kWhite, false);
    for (float c : Crossings(l)) {
        // Zebra stripes across the road before the junction.
        float z = c - kCrossingWidth / 2 - 3.5f;
        // Raised to 0.02 so the stripes lie over the lane lines at 0.01. For a street at 100 they
        // run from 89.5 to 92.5, half a metre short of its edge.
        for (float x = l.leftBorder + 0.4f; x + 0.5f < l.rightBorder; x += 1.0f) Strip(b, x, x + 0.5f, kPaintY * 2, z, z + 3, kWhite);
    }
    Border(b, l, -1);
    Border(b, l, 1);
    ArtObject::MeshChild(root->transform(), "road", b.Build("Road"), ArtMaterials::Road());
    StreetLamps(l, root->transform());
    SceneryArt::Build(l, root->transform(), seed);
    // RideArt looks this child up by the name "end" and hands it to the piece's MapLoopObject, so
    // the name must match there.
    ArtObject::Child(root->transform(), "end", {0, 0, l.length});
    return root;
}

}  // namespace game
