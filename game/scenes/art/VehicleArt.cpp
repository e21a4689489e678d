#include "game/scenes/art/VehicleArt.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <iterator>
#include <map>
#include <tuple>

#include "engine/render/MeshBuilder.h"
#include "game/ride/traffic/VehicleTemplate.h"
#include "game/scenes/art/ArtMaterials.h"
#include "game/scenes/art/ArtObject.h"

namespace game {

using engine::Color;
using engine::MeshBuilder;
using engine::Vector3;

namespace {

constexpr Color kTrim{0.12f, 0.12f, 0.13f, 1};
constexpr Color kTyre{0.06f, 0.06f, 0.06f, 1};
constexpr Color kHub{0.7f, 0.7f, 0.72f, 1};
constexpr Color kGlass{0.16f, 0.22f, 0.28f, 1};
constexpr Color kCargo{0.86f, 0.86f, 0.84f, 1};
constexpr Color kHead{1.0f, 0.95f, 0.8f, 1};
constexpr Color kTail{0.55f, 0.03f, 0.03f, 1};
constexpr Color kStop{1.0f, 0.08f, 0.06f, 1};
constexpr Color kSignal{1.0f, 0.55f, 0.0f, 1};

// Body heights of a vehicle, from the road up.
struct Profile {
    float floor, beltline, roof;
};

Profile ProfileOf(const VehicleShape& s) {
    float floor = s.wheelRadius * 0.9f;
    Profile p{floor, floor + 0.7f, floor + 1.25f};
    switch (s.kind) {
        case VehicleKind::Car: break;
        case VehicleKind::Van: p = {floor, floor + 0.85f, floor + 1.75f}; break;
        case VehicleKind::Bus: p = {floor, floor + 1.2f, floor + 2.7f}; break;
        case VehicleKind::Truck: p = {floor, floor + 1.3f, floor + 2.9f}; break;
    }
    // An authored height keeps the kind's proportions.
    if (s.height > floor + 0.5f) {
        float k = (s.height - floor) / (p.roof - floor);
        p.beltline = floor + (p.beltline - floor) * k;
        p.roof = s.height;
    }
    return p;
}

// Meshes are shared read-only, and every pooled vehicle of a template has the same ones: each
// is built once for its inputs and then handed out again (rides rebuild their pool each time).
// Scene building runs on the main thread only.
template <class Key, class Build>
const auto& Memo(const Key& key, Build build) {
    using Value = decltype(build());
    static std::map<Key, Value> built;
    auto it = built.find(key);
    if (it == built.end()) it = built.emplace(key, build()).first;
    return it->second;
}

std::tuple<float, float, float, float> Rgba(Color c) { return {c.r, c.g, c.b, c.a}; }

void BuildBody(const VehicleShape& s, const Profile& p, MeshBuilder& paint, MeshBuilder& glass) {
    const float W = s.halfWidth, L = s.frontLength;
    const float lower = p.beltline - p.floor;
    switch (s.kind) {
        case VehicleKind::Car: {
            paint.Box({0, p.floor + lower / 2, 0}, {2 * W, lower, 2 * L}, s.paint);
            float cabinLen = L * 1.0f, cabinZ = -0.15f * L, h = p.roof - p.beltline;
            glass.Box({0, p.beltline + h * 0.45f, cabinZ}, {2 * W * 0.86f, h * 0.9f, cabinLen}, kGlass);
            paint.Box({0, p.roof - 0.04f, cabinZ}, {2 * W * 0.88f, 0.08f, cabinLen * 1.02f}, s.paint);
            break;
        }
        case VehicleKind::Van: {
            paint.Box({0, p.floor + lower / 2, 0}, {2 * W, lower, 2 * L}, s.paint);
            float h = p.roof - p.beltline, cabinLen = 1.55f * L, cabinZ = -0.2f * L;
            paint.Box({0, p.beltline + h / 2, cabinZ}, {2 * W * 0.95f, h, cabinLen}, s.paint);
            // Windscreen and side windows, standing proud of the panels they sit in.
            glass.Box({0, p.beltline + h * 0.55f, cabinZ + cabinLen * 0.3f}, {2 * W * 0.96f, h * 0.6f, cabinLen * 0.42f},
                      kGlass);
            break;
        }
        case VehicleKind::Bus: {
            paint.Box({0, (p.floor + p.roof) / 2, 0}, {2 * W, p.roof - p.floor, 2 * L}, s.paint);
            float h = (p.roof - p.beltline) * 0.7f;
            glass.Box({0, p.beltline + h / 2 + 0.1f, 0}, {2 * W + 0.02f, h, 2 * L * 0.94f}, kGlass);
            glass.Box({0, p.beltline + h / 2 + 0.1f, L - 0.2f}, {2 * W * 0.9f, h * 1.1f, 0.42f}, kGlass);
            break;
        }
        case VehicleKind::Truck: {
            float cabLen = std::min(2.2f, 0.35f * 2 * L), gap = 0.25f;
            float cabZ = L - cabLen / 2, cargoLen = 2 * L - cabLen - gap, cargoZ = -L + cargoLen / 2;
            paint.Box({0, (p.floor + p.roof * 0.85f) / 2, cabZ}, {2 * W * 0.97f, p.roof * 0.85f - p.floor, cabLen},
                      s.paint);
            glass.Box({0, p.roof * 0.68f, L - 0.3f}, {2 * W * 0.9f, p.roof * 0.22f, 0.62f}, kGlass);
            // The cargo box rides on a dark frame above the wheels, so from behind the tyres show
            // on both sides of the frame rather than vanishing under a flat wall.
            const float bed = 2 * s.wheelRadius + 0.1f;
            paint.Box({0, (s.wheelRadius * 0.7f + bed) / 2, -0.1f * L}, {2 * W * 0.55f, bed - s.wheelRadius * 0.7f, 1.8f * L},
                      kTrim);
            paint.Box({0, (bed + p.roof) / 2, cargoZ}, {2 * W, p.roof - bed, cargoLen}, kCargo);
            // Rear doors: a frame, the seam between the two leaves and their lock bars.
            const float back = -L - 0.005f, doorH = p.roof - bed;
            for (float x : {-W + 0.05f, 0.0f, W - 0.05f})
                paint.Box({x, (bed + p.roof) / 2, back}, {x == 0 ? 0.05f : 0.1f, doorH, 0.02f}, kTrim);
            for (float y : {bed + 0.05f, p.roof - 0.05f}) paint.Box({0, y, back}, {2 * W, 0.1f, 0.02f}, kTrim);
            for (float x : {-0.45f * W, 0.45f * W}) paint.Box({x, bed + doorH * 0.45f, back - 0.006f}, {0.06f, doorH * 0.7f, 0.012f}, kHub);
            // Mud flaps behind the last axle.
            for (float x : {-W + 0.25f, W - 0.25f})
                paint.Box({x, s.wheelRadius + 0.05f, -L + 0.3f}, {0.45f, 2 * s.wheelRadius - 0.2f, 0.04f}, kTyre);
            break;
        }
    }
    // Bumpers at both ends, a little proud of the body so they read at a distance.
    float bumperY = p.floor + 0.15f;
    paint.Box({0, bumperY, L - 0.06f}, {2 * W * 0.98f, 0.22f, 0.12f}, kTrim);
    paint.Box({0, bumperY, -L + 0.06f}, {2 * W * 0.98f, 0.22f, 0.12f}, kTrim);
}

std::vector<float> AxlesOf(const VehicleShape& s) {
    const float L = s.frontLength;
    switch (s.kind) {
        case VehicleKind::Bus: return {0.72f * L, -0.6f * L};
        case VehicleKind::Truck: return {0.78f * L, -0.5f * L, -0.75f * L};
        default: return {0.62f * L, -0.62f * L};
    }
}

engine::MeshPtr BuildWheelMesh(float r) {
    MeshBuilder b;
    // Axis along x: the cylinder primitive stands on y, so turn it onto its side.
    b.SetTransform(engine::Matrix4x4::TRS({}, engine::Quaternion::Euler(0, 0, 90), Vector3::One()));
    b.Cylinder({}, r, 0.26f, 12, kTyre);
    b.Cylinder({}, r * 0.55f, 0.28f, 8, kHub);
    b.ResetTransform();
    // A spoke bar so the spin shows.
    b.Box({0, 0, 0}, {0.3f, r * 1.2f, r * 0.18f}, kTrim);
    return b.Build("Wheel");
}

engine::MeshPtr WheelMesh(float r) {
    return Memo(r, [&] { return BuildWheelMesh(r); });
}

// Finds the named child, or makes it where this shape would put it.
engine::Transform* Part(engine::Transform* vehicle, const std::string& name, Vector3 fallback) {
    if (engine::Transform* t = vehicle->Find(name)) return t;
    return ArtObject::Child(vehicle, name, fallback)->transform();
}

// A lamp's lens and its halo facing out of the body, for a lamp child at z along the vehicle; an
// indicator also gets a twin lens at the rear corner.
std::pair<engine::MeshPtr, engine::MeshPtr> LampMeshes(const std::string& name, float z, Vector3 size, Color color,
                                                       float twinAtZ) {
    std::vector<Vector3> lenses = {{}};
    if (twinAtZ != 0) lenses.push_back({0, 0, twinAtZ - z});
    MeshBuilder lens, halo;
    for (Vector3 c : lenses) {
        lens.Box(c, size, color);
        float facing = z + c.z >= 0 ? 1.0f : -1.0f;
        // The halo's texture fades to its rim, so it spans well beyond the lens.
        float hx = size.x * 2.2f + 0.3f, hy = size.y * 2.2f + 0.3f, hz = c.z + facing * (size.z / 2 + 0.02f);
        Color glow{color.r, color.g, color.b, 0.9f};
        Vector3 a{c.x - hx, c.y - hy, hz}, b{c.x - hx, c.y + hy, hz}, cc{c.x + hx, c.y + hy, hz}, d{c.x + hx, c.y - hy, hz};
        // Both windings: the halo is seen from either side.
        halo.Quad(a, b, cc, d, glow);
        halo.Quad(d, cc, b, a, glow);
    }
    return {lens.Build(name), halo.Build(name + "_halo")};
}

// A lamp: the lens (lit material) at the child's origin, and its halo.
void Lamp(engine::Transform* vehicle, const std::string& name, Vector3 fallback, Vector3 size, Color color,
          float twinAtZ = 0) {
    engine::Transform* t = Part(vehicle, name, fallback);
    const float z = t->localPosition().z;
    const auto key = std::make_tuple(name, z, twinAtZ, size.x, size.y, size.z, Rgba(color));
    const auto& [lensMesh, haloMesh] = Memo(key, [&] { return LampMeshes(name, z, size, color, twinAtZ); });
    ArtObject::Show(t->gameObject(), lensMesh, ArtMaterials::Lamp());
    ArtObject::MeshChild(t, "halo", haloMesh, ArtMaterials::Glow());
}

engine::MeshPtr BuildShadowMesh(float halfWidth, float halfLength) {
    MeshBuilder b;
    float w = halfWidth + 0.15f, l = halfLength + 0.2f;
    // Both windings: the traffic mirrors the shadow by a negative x scale for the sun's side.
    b.Quad({-w, 0, -l}, {-w, 0, l}, {w, 0, l}, {w, 0, -l}, Color::Black());
    b.Quad({w, 0, -l}, {w, 0, l}, {-w, 0, l}, {-w, 0, -l}, Color::Black());
    return b.Build("Shadow");
}

engine::MeshPtr ShadowMesh(float halfWidth, float halfLength) {
    return Memo(std::make_pair(halfWidth, halfLength), [&] { return BuildShadowMesh(halfWidth, halfLength); });
}

}  // namespace

VehicleKind VehicleShape::KindFromName(std::string_view name) {
    std::string n;
    for (char c : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto has = [&](const char* w) { return n.find(w) != std::string::npos; };
    if (has("bus") || has("coach")) return VehicleKind::Bus;
    if (has("truck") || has("lorry")) return VehicleKind::Truck;
    if (has("van") || has("suv") || has("pickup")) return VehicleKind::Van;
    return VehicleKind::Car;
}

VehicleShape VehicleShape::ForTemplate(const VehicleTemplate& t) {
    static constexpr Color kPaints[] = {{0.75f, 0.1f, 0.1f, 1},  {0.1f, 0.25f, 0.6f, 1},  {0.9f, 0.9f, 0.88f, 1},
                                        {0.15f, 0.15f, 0.17f, 1}, {0.55f, 0.57f, 0.6f, 1}, {0.95f, 0.75f, 0.1f, 1},
                                        {0.15f, 0.45f, 0.25f, 1}, {0.45f, 0.1f, 0.35f, 1}};
    VehicleShape s;
    s.kind = KindFromName(t.kind);
    s.halfWidth = t.halfWidth;
    s.frontLength = t.frontLength;
    s.wheelRadius = t.wheelRadiusForHighGfx;
    s.height = t.height;
    s.hasMiddleStop = t.HasPart(VehicleTemplate::kMiddleStopLight);
    s.paint = kPaints[std::hash<std::string>{}(t.name) % std::size(kPaints)];
    return s;
}

const std::vector<std::string>& VehicleArt::RequiredChildren() {
    static const std::vector<std::string> names = {"stop_left",      "stop_right",      "shortlight_left",
                                                   "shortlight_right", "backlight_left", "backlight_right",
                                                   "signal_left",    "signal_right",    "shadow",
                                                   "shadowHigh"};
    return names;
}

engine::GameObject* VehicleArt::Build(const VehicleShape& shape, engine::Transform* parent, std::string name) {
    engine::GameObject* root = ArtObject::Child(parent, std::move(name));
    Dress(root, shape);
    return root;
}

void VehicleArt::Dress(engine::GameObject* vehicle, const VehicleShape& shapeIn) {
    if (!vehicle) return;
    VehicleShape s = shapeIn;
    s.halfWidth = std::max(s.halfWidth, 0.5f);
    s.frontLength = std::max(s.frontLength, 1.0f);
    s.wheelRadius = std::clamp(s.wheelRadius, 0.2f, 0.7f);
    const float W = s.halfWidth, L = s.frontLength;
    const Profile p = ProfileOf(s);
    engine::Transform* t = vehicle->transform();

    const auto key = std::make_tuple(static_cast<int>(s.kind), W, L, s.wheelRadius, s.height, Rgba(s.paint));
    const auto& [body, glassMesh] = Memo(key, [&] {
        MeshBuilder paint, glass;
        BuildBody(s, p, paint, glass);
        return std::make_pair(paint.Build("VehicleBody"), glass.Build("VehicleGlass"));
    });
    ArtObject::MeshChild(t, "body", body, ArtMaterials::CarBody());
    ArtObject::MeshChild(t, "glass", glassMesh, ArtMaterials::Glass());

    engine::MeshPtr wheel = WheelMesh(s.wheelRadius);
    std::vector<engine::Transform*> wheels = Wheels(vehicle);
    if (wheels.empty()) {
        int i = 0;
        for (float z : AxlesOf(s))
            for (float side : {-1.0f, 1.0f})
                wheels.push_back(ArtObject::Child(t, "wheel_" + std::to_string(i++), {side * (W - 0.14f), s.wheelRadius, z})
                                     ->transform());
    }
    for (engine::Transform* w : wheels) ArtObject::Show(w->gameObject(), wheel, ArtMaterials::CarBody());

    // A truck's lamps sit on its cargo box, which rides above the wheels.
    const float lampY = s.kind == VehicleKind::Truck ? 2 * s.wheelRadius + 0.4f
                                                     : p.floor + std::min(0.55f, (p.beltline - p.floor) * 0.7f);
    const float front = L + 0.01f, rear = -L - 0.01f;
    for (float side : {-1.0f, 1.0f}) {
        const char* suffix = side < 0 ? "_left" : "_right";
        float x = side * (W - 0.32f);
        Lamp(t, std::string("shortlight") + suffix, {x, lampY, front}, {0.38f, 0.16f, 0.06f}, kHead);
        Lamp(t, std::string("backlight") + suffix, {x, lampY, rear}, {0.3f, 0.14f, 0.05f}, kTail);
        Lamp(t, std::string("stop") + suffix, {x, lampY, rear - 0.02f}, {0.32f, 0.16f, 0.05f}, kStop);
        Lamp(t, std::string("signal") + suffix, {side * (W - 0.06f), lampY, front + 0.01f}, {0.1f, 0.12f, 0.05f},
             kSignal, rear - 0.03f);
    }
    // The middle stop lamp sits under the rear edge of the roof.
    float roofRear = s.kind == VehicleKind::Car ? -0.65f * L : s.kind == VehicleKind::Van ? -0.975f * L : -L;
    if (s.hasMiddleStop || t->Find("stop_middle"))
        Lamp(t, "stop_middle", {0, p.roof - 0.12f, roofRear - 0.04f}, {0.5f, 0.06f, 0.05f}, kStop);

    engine::MeshPtr shadow = ShadowMesh(W, L);
    // "shadow" stands off to the sun's side; the traffic reads its offsets when it is created.
    ArtObject::Show(Part(t, "shadow", {0.3f, 0.02f, -0.3f})->gameObject(), shadow, ArtMaterials::Shadow());
    ArtObject::Show(Part(t, "shadowHigh", {0, 0.02f, 0})->gameObject(), shadow, ArtMaterials::Shadow());
}

std::vector<engine::Transform*> VehicleArt::Wheels(engine::GameObject* vehicle) {
    std::vector<engine::Transform*> out;
    if (!vehicle) return out;
    for (engine::Transform* c : vehicle->transform()->children())
        if (c->gameObject()->name().starts_with("wheel")) out.push_back(c);
    return out;
}

}  // namespace game
