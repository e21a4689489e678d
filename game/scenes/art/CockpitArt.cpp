#include "game/scenes/art/CockpitArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "game/scenes/art/ArtMaterials.h"
#include "game/scenes/art/ArtObject.h"

namespace game {

using engine::Color;
using engine::Matrix4x4;
using engine::MeshBuilder;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr Color kChrome{0.72f, 0.73f, 0.76f, 1};
constexpr Color kHousing{0.07f, 0.07f, 0.08f, 1};
constexpr Color kMark{0.92f, 0.92f, 0.9f, 1};
constexpr Color kInk{0.08f, 0.08f, 0.09f, 1};  // marks on a light face
constexpr Color kRed{0.95f, 0.12f, 0.08f, 1};
constexpr Color kLcd{0.03f, 0.07f, 0.08f, 1};
constexpr Color kScreenTint{0.2f, 0.26f, 0.32f, 0.3f};

// The cockpit sits a little lower and further out than the eyes, so the road ahead owns the screen.
constexpr Vector3 kBelowTheEyes{0, -0.065f, 0.1f};

// Instrument cluster, in the cockpit's space: +z ahead, +y up.
constexpr float kDialRadius = 0.075f;
constexpr float kDialX = 0.106f, kDialY = -0.205f, kClusterZ = 0.6f;
constexpr float kReadoutY = -0.25f * kDialRadius, kUnitY = -0.55f * kDialRadius;

// Turns a panel at `at` to face the eyes.
Quaternion FacingEyes(Vector3 at) {
    at = at + kBelowTheEyes;
    const float yaw = std::atan2(at.x, at.z) * engine::kRad2Deg;
    const float pitch = std::atan2(-at.y, std::hypot(at.x, at.z)) * engine::kRad2Deg;
    return Quaternion::Euler(pitch, yaw, 0);
}

// A point on a dial's face at `radius` and needle angle `deg` (0 up, positive toward −x).
Vector3 OnDial(float radius, float deg, float z) {
    const float a = deg * engine::kDeg2Rad;
    return {-std::sin(a) * radius, std::cos(a) * radius, z};
}

// A flat ring segment on a dial face, facing the rider (−z).
void Arc(MeshBuilder& b, float r0, float r1, float fromDeg, float toDeg, float z, Color c) {
    const int n = std::max(1, static_cast<int>(std::fabs(toDeg - fromDeg) / 10));
    for (int i = 0; i < n; ++i) {
        float a = fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(n);
        float e = fromDeg + (toDeg - fromDeg) * static_cast<float>(i + 1) / static_cast<float>(n);
        if (e > a) std::swap(a, e);  // wind toward −z whichever way the scale runs
        b.Quad(OnDial(r0, a, z), OnDial(r1, a, z), OnDial(r1, e, z), OnDial(r0, e, z), c);
    }
}

// A radial mark from r0 to r1 at `deg`, `width` wide.
void Tick(MeshBuilder& b, float r0, float r1, float deg, float width, float z, Color c) {
    const Vector3 along = OnDial(1, deg, 0), across{-along.y * width / 2, along.x * width / 2, 0};
    const Vector3 in = OnDial(r0, deg, z), out = OnDial(r1, deg, z);
    b.Quad(in + across, out + across, out - across, in - across, c);
}

std::string Label(float value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(value));
    return buf;
}

}  // namespace

float CockpitArt::ScaleStep(float max) {
    // Round steps (1, 2, 3, 4, 5, 6, 8 times a power of ten); one that ends on the dial's last
    // value wins over a smaller one that does not.
    float fallback = 0;
    for (float decade = 0.01f; decade <= 1e5f; decade *= 10)
        for (float m : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 8.0f}) {
            const float step = m * decade, count = max / step;
            if (count > 10.001f || count < 1) continue;
            if (std::fabs(count - std::round(count)) < 1e-3f) return step;
            if (fallback == 0) fallback = step;
        }
    return fallback > 0 ? fallback : 1;
}

CockpitParts CockpitArt::Build(const CockpitStyle& style, engine::Transform* bike) {
    CockpitParts parts;
    parts.root = ArtObject::Child(bike, "Cockpit", style.head + kBelowTheEyes);
    engine::Transform* root = parts.root->transform();
    BuildBody(style, root);
    parts.handlebar = BuildHandlebar(root);
    parts.leftHand = BuildHand(parts.handlebar, "leftHand", -1, parts.leftHandAnimator);
    parts.rightHand = BuildHand(parts.handlebar, "rightHand", 1, parts.rightHandAnimator);
    BuildCluster(style, root, parts);

    parts.headlight = ArtObject::Child(root, "headlight", {0, -0.5f, 0.8f});
    parts.headlight->transform()->SetLocalEulerAngles({18, 0, 0});
    auto* light = parts.headlight->AddComponent<engine::Light>();
    light->type = engine::LightType::Spot;
    light->color = {1.0f, 0.96f, 0.85f, 1};
    return parts;
}

void CockpitArt::BuildBody(const CockpitStyle& style, engine::Transform* root) {
    MeshBuilder body;
    // Tank top: faceted sections from the steering head back toward the rider, its crest just in
    // sight below the handlebar clamp.
    struct Section {
        float z, halfWidth, top;
    };
    constexpr Section kTank[] = {{0.5f, 0.09f, -0.262f}, {0.42f, 0.15f, -0.268f}, {0.3f, 0.18f, -0.285f},
                                 {0.12f, 0.15f, -0.33f}};
    constexpr float kProfile[][2] = {{-1, -0.07f}, {-0.72f, -0.018f}, {-0.3f, 0}, {0.3f, 0}, {0.72f, -0.018f},
                                     {1, -0.07f}};
    auto at = [&](const Section& s, int j) {
        return Vector3{kProfile[j][0] * s.halfWidth, s.top + kProfile[j][1], s.z};
    };
    // The decal runs along the tank as it runs along the garage bike's flanks (u forward, v
    // across), over the front section, the part of the tank in the rider's sight; behind it the
    // texture's blank border, the plain paint. A margin keeps filtering off that border.
    MeshBuilder tank;
    MeshBuilder& top = style.decal ? tank : body;
    const float back = kTank[1].z, front = kTank[0].z, half = kTank[1].halfWidth;
    auto uv = [&](Vector3 p) {
        if (p.z < back - 1e-4f) return Vector2{0, 0};
        return Vector2{0.03f + 0.94f * (p.z - back) / (front - back), 0.03f + 0.94f * (p.x + half) / (2 * half)};
    };
    for (int i = 0; i + 1 < 4; ++i)
        for (int j = 0; j + 1 < 6; ++j) {
            // The middle facets a shade lighter, like a painted crest catching the sky.
            const Color c = j == 2 ? style.paint.Shaded(1.25f) : style.paint;
            const Vector3 a = at(kTank[i], j), b = at(kTank[i], j + 1), d = at(kTank[i + 1], j + 1), e = at(kTank[i + 1], j);
            top.Quad(a, b, d, e, c, {uv(a), uv(b), uv(d), uv(e)});
        }
    if (style.decal) {
        engine::MaterialPtr decalled = ArtMaterials::BikePaint("CockpitTank");
        decalled->mainTexture = style.decal;
        ArtObject::MeshChild(root, "tank", tank.Build("CockpitTank"), decalled);
    }

    // Headlight cowl hugging the cluster (each dial brings its own cup): a bridge between the
    // dials carrying the gear panel, and a painted brim over both.
    const Vector3 housing{0, kDialY, kClusterZ + 0.02f};
    body.SetTransform(Matrix4x4::TRS(housing, FacingEyes(housing), Vector3::One()));
    body.Box({0, 0.01f, 0.004f}, {2 * (kDialX - kDialRadius), 0.12f, 0.02f}, kHousing);
    body.Box({0, kDialRadius + 0.012f, -0.012f}, {2 * (kDialX + kDialRadius) + 0.02f, 0.012f, 0.06f}, style.paint);
    for (float side : {-1.0f, 1.0f})
        body.Box({side * (kDialX + kDialRadius + 0.004f), kDialRadius - 0.02f, -0.01f}, {0.012f, 0.056f, 0.056f},
                 style.paint);
    body.ResetTransform();
    ArtObject::MeshChild(root, "body", body.Build("CockpitBody"), ArtMaterials::Cockpit());

    // A short tinted screen on the cowl's lip; it stays below the road ahead.
    MeshBuilder screen;
    const Vector3 lip{0, kDialY + kDialRadius + 0.02f, kClusterZ + 0.035f};
    // Rising from the lip and leaning back toward the rider.
    screen.SetTransform(Matrix4x4::TRS(lip, Quaternion::Euler(-117, 0, 0), Vector3::One()));
    screen.Box({0, 0, 0.012f}, {2 * (kDialX + kDialRadius), 0.004f, 0.024f}, kScreenTint);
    screen.ResetTransform();
    ArtObject::MeshChild(root, "windscreen", screen.Build("Windscreen"), ArtMaterials::Visor());
}

void CockpitArt::BuildCluster(const CockpitStyle& style, engine::Transform* root, CockpitParts& parts) {
    parts.speedNeedle = BuildDial(style, root, "speedDial", {-kDialX, kDialY, kClusterZ}, style.speedDial, 1,
                                  style.speedDial.max);
    parts.rpmNeedle = BuildDial(style, root, "rpmDial", {kDialX, kDialY, kClusterZ}, style.rpmDial, 1000,
                                style.redlineRpm);

    engine::Transform* speedDial = root->Find("speedDial");
    engine::Transform* rpmDial = root->Find("rpmDial");
    parts.speedText = Text(speedDial, "speedText", {0, kReadoutY, -0.002f}, 0.018f, "0", style.readout);
    Text(speedDial, "unit", {0, kUnitY, -0.002f}, 0.009f, style.isMph ? "mph" : "km/h", kRed);
    parts.rpmText = Text(rpmDial, "rpmText", {0, kReadoutY, -0.002f}, 0.0125f, "0", style.readout);
    Text(rpmDial, "unit", {0, kUnitY, -0.002f}, 0.009f, "x1000 r/min", kRed);

    // Gear read-out between the dials, over a row of tell-tale lamps.
    const Vector3 gearAt{0, kDialY + 0.025f, kClusterZ - 0.004f};
    engine::GameObject* gear = ArtObject::Child(root, "gearPanel", gearAt);
    gear->transform()->SetLocalRotation(FacingEyes(gearAt));
    MeshBuilder lcd, lamps;
    lcd.Box({0, 0, 0.003f}, {0.05f, 0.064f, 0.004f}, kLcd);
    constexpr Color kTellTales[] = {{0.1f, 0.8f, 0.2f, 1}, {0.15f, 0.35f, 0.95f, 1}, {0.95f, 0.6f, 0.05f, 1}};
    for (int i = 0; i < 3; ++i)
        lamps.Box({(static_cast<float>(i) - 1) * 0.016f, -0.05f, 0.0f}, {0.01f, 0.008f, 0.003f}, kTellTales[i].Shaded(0.55f));
    ArtObject::Show(gear, lcd.Build("GearPanel"), ArtMaterials::Cockpit());
    ArtObject::MeshChild(gear->transform(), "tellTales", lamps.Build("TellTales"), ArtMaterials::Lamp());
    parts.gearText = Text(gear->transform(), "gearText", {0, 0.002f, -0.001f}, 0.05f, "1", style.readout);
}

engine::Transform* CockpitArt::BuildDial(const CockpitStyle& style, engine::Transform* parent, const char* name,
                                         Vector3 at, const DialScale& scale, float unit, float redFrom) {
    engine::GameObject* dial = ArtObject::Child(parent, name, at);
    dial->transform()->SetLocalRotation(FacingEyes(at));

    // The face and its chrome bezel, lit like the bodywork.
    MeshBuilder face;
    face.Tube({0, 0, 0.012f}, {0, 0, 0}, kDialRadius, 24, style.dialFace);
    face.Tube({0, 0, 0.014f}, {0, 0, 0.002f}, kDialRadius + 0.008f, 24, kChrome);
    face.Tube({0, 0, 0.034f}, {0, 0, 0.014f}, kDialRadius + 0.014f, 16, kHousing);
    Arc(face, kDialRadius, kDialRadius + 0.008f, 0, 360, -0.004f, kChrome);
    face.Box({0, kReadoutY, -0.0005f}, {0.05f, 0.018f, 0.001f}, kLcd);  // window of the digital read-out
    ArtObject::Show(dial, face.Build(std::string(name) + "Face"), ArtMaterials::Cockpit());

    // Printed scale, backlit: minor marks every half step, numbers on the major ones, red zone.
    const float step = ScaleStep(scale.max / unit) * unit;
    const bool hasRed = redFrom < scale.max;
    const Color f = style.dialFace;
    const Color ink = 0.3f * f.r + 0.59f * f.g + 0.11f * f.b > 0.5f ? kInk : kMark;
    MeshBuilder marks;
    constexpr float z = -0.001f;
    if (hasRed)
        Arc(marks, 0.9f * kDialRadius, 0.98f * kDialRadius, scale.AngleOf(redFrom), scale.angleAtMax, z, kRed);
    for (int i = 0; static_cast<float>(i) * step / 2 <= scale.max * 1.0001f; ++i) {
        const float value = static_cast<float>(i) * step / 2;
        const bool major = i % 2 == 0;
        const Color c = hasRed && value >= redFrom ? kRed : ink;
        Tick(marks, (major ? 0.78f : 0.86f) * kDialRadius, 0.97f * kDialRadius, scale.AngleOf(value),
             major ? 0.004f : 0.002f, z - 0.0002f, c);
        if (major)
            Text(dial->transform(), "label" + Label(value / unit),
                 OnDial(0.62f * kDialRadius, scale.AngleOf(value), z), 0.013f, Label(value / unit), c);
    }
    ArtObject::MeshChild(dial->transform(), "marks", marks.Build(std::string(name) + "Marks"), ArtMaterials::Lamp());

    // The needle, tapered, on a hub; it turns about the dial's z.
    MeshBuilder needle;
    const float w = 0.0035f;
    needle.Quad({-w, -0.16f * kDialRadius, -0.003f}, {-w * 0.3f, 0.9f * kDialRadius, -0.003f},
                {w * 0.3f, 0.9f * kDialRadius, -0.003f}, {w, -0.16f * kDialRadius, -0.003f}, style.needle);
    needle.Tube({0, 0, -0.002f}, {0, 0, -0.006f}, 0.009f, 12, kHousing.Shaded(1.5f));
    engine::GameObject* n = ArtObject::MeshChild(dial->transform(), "needle", needle.Build("Needle"),
                                                 ArtMaterials::Lamp());
    n->transform()->SetLocalEulerAngles({0, 0, scale.angleAtZero});
    return n->transform();
}

engine::TextMesh* CockpitArt::Text(engine::Transform* parent, const std::string& name, Vector3 at, float size,
                                   const std::string& text, Color color) {
    engine::GameObject* g = ArtObject::Child(parent, name, at);
    auto* t = g->AddComponent<engine::TextMesh>();
    t->text = text;
    t->characterSize = size;
    t->color = color;
    return t;
}

}  // namespace game
