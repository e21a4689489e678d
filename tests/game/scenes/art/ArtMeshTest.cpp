/*
 * Builds vehicles, road pieces and sounds from the art code and checks them by measuring meshes,
 * finding named children and comparing shared pointers. Vehicles are made in two ways: built from
 * nothing, or dressed over an object whose named children already stand in place. Two helpers
 * measure them by walking the child tree and growing a box. Roads are built from a layout of lane
 * centres, and their painted lines, scenery and cross streets are checked against it. Left is
 * negative x, forward is positive z, and the road surface lies at y = 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "game/scenes/art/ArtLibrary.h"
#include "game/scenes/art/ArtMaterials.h"
#include "game/scenes/art/SoundSynth.h"
#include "game/scenes/art/MeshChecks.h"
#include "game/ride/traffic/MainTrafficManager.h"
#include "game/ride/traffic/VehicleTemplate.h"

namespace {

using engine::GameObject;
using engine::MeshRenderer;
using engine::Vector3;
using game::ArtLibrary;
using game::Location;
using game::RoadLayout;
using game::VehicleKind;
using game::VehicleShape;

// Bounds of the meshes under `t`, in `t`'s parent's space (children are only translated).
void Bounds(engine::Transform* t, Vector3 offset, Vector3& lo, Vector3& hi) {
    // The node's own position is added before its mesh is measured, and the sum becomes the offset
    // for its children. Rotation and scale are not applied. The box only ever grows, so a caller
    // can gather several parts in one box by passing the same lo and hi, which must start inside
    // out (lo at 1e9, hi at -1e9) for the first mesh to set them.
    Vector3 at = offset + t->localPosition();
    if (auto* r = t->gameObject()->GetComponent<MeshRenderer>()) {
        Vector3 a = r->mesh->boundsMin() + at, b = r->mesh->boundsMax() + at;
        lo = {std::min(lo.x, a.x), std::min(lo.y, a.y), std::min(lo.z, a.z)};
        hi = {std::max(hi.x, b.x), std::max(hi.y, b.y), std::max(hi.z, b.z)};
    }
    for (engine::Transform* c : t->children()) Bounds(c, at, lo, hi);
}

// The centre covers the node's children too, so a lamp's halo counts. If no mesh is found, the
// starting values cancel to zero, which then fails the side and end checks made on lamps below.
Vector3 CentreOf(engine::Transform* t) {
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    Bounds(t, {}, lo, hi);
    return (lo + hi) * 0.5f;
}

class ArtMeshTest : public ::testing::Test {
protected:
    // Each test gets a new engine, made before its body runs and destroyed after it. The member
    // has the same name as the namespace, but a name before :: is looked up only among namespaces,
    // types and templates, so engine::Transform still works inside the tests.
    engine::Engine engine;
};

TEST_F(ArtMeshTest, VehiclesFitTheirTemplateAndCarryEveryNamedLamp) {
    struct Case {
        VehicleKind kind;
        float halfWidth, frontLength, wheelRadius;
        bool middleStop;
        int wheels;
    };
    // Half width and front length are measured from the middle, so the bus, at 1.3 and 6.0, is 2.6
    // wide and 12 long. Only the truck has six wheels, and only the car and the truck have a
    // middle stop lamp.
    const Case cases[] = {{VehicleKind::Car, 0.95f, 2.2f, 0.32f, true, 4},
                          {VehicleKind::Van, 1.05f, 2.6f, 0.38f, false, 4},
                          {VehicleKind::Bus, 1.3f, 6.0f, 0.5f, false, 4},
                          {VehicleKind::Truck, 1.3f, 5.0f, 0.55f, true, 6}};
    for (const Case& c : cases) {
        VehicleShape shape;
        shape.kind = c.kind;
        shape.halfWidth = c.halfWidth;
        shape.frontLength = c.frontLength;
        shape.wheelRadius = c.wheelRadius;
        shape.hasMiddleStop = c.middleStop;
        GameObject* v = ArtLibrary::BuildVehicle(shape, nullptr, "vehicle" + std::to_string(static_cast<int>(c.kind)));
        SCOPED_TRACE(v->name());
        ExpectWellFormed(v);

        Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
        // The box takes in the body, the glass and, further down, the wheels. Lamps are left out
        // of it. Starting from the children keeps the result in the vehicle's own space.
        for (const char* part : {"body", "glass"}) Bounds(v->transform()->Find(part), {}, lo, hi);
        auto wheels = game::VehicleArt::Wheels(v);
        ASSERT_EQ(static_cast<int>(wheels.size()), c.wheels);
        for (engine::Transform* w : wheels) {
            Bounds(w, {}, lo, hi);
            // Each wheel stands on the road.
            auto* r = w->gameObject()->GetComponent<MeshRenderer>();
            // A wheel placed 0.32 up, for example, needs a mesh that reaches exactly 0.32 below
            // its own origin.
            EXPECT_NEAR(w->localPosition().y + r->mesh->boundsMin().y, 0, 1e-3f);
        }
        // The look matches what the traffic collides with: within the template's box, and
        // filling most of it.
        EXPECT_LE(hi.x, c.halfWidth + 0.02f);
        EXPECT_GE(lo.x, -c.halfWidth - 0.02f);
        EXPECT_LE(hi.z, c.frontLength + 0.02f);
        EXPECT_GE(lo.z, -c.frontLength - 0.02f);
        // 1.8 times a half measure is 90 percent of the full one: the car must be more than 1.71
        // wide out of 1.9.
        EXPECT_GT(hi.x - lo.x, 1.8f * c.halfWidth);
        EXPECT_GT(hi.z - lo.z, 1.8f * c.frontLength);

        for (const std::string& name : game::VehicleArt::RequiredChildren())
            EXPECT_NE(v->transform()->Find(name), nullptr) << name;
        EXPECT_EQ(v->transform()->Find("stop_middle") != nullptr, c.middleStop);
        // Lamps stand where their names say: left is −x, heads at the front, the rest at the rear.
        for (const char* side : {"_left", "_right"}) {
            // Multiplying by the sign mirrors the left side onto the right, so one comparison
            // serves both. For the car, a lamp's centre must lie more than 0.285 out from the
            // middle.
            float sign = std::string(side) == "_left" ? -1.0f : 1.0f;
            for (const char* lamp : {"shortlight", "backlight", "stop", "signal"}) {
                Vector3 at = CentreOf(v->transform()->Find(std::string(lamp) + side));
                EXPECT_GT(at.x * sign, 0.3f * c.halfWidth) << lamp << side;
            }
            // For the car this puts headlights beyond z = 2.09 and the rear lamps beyond -2.09,
            // close to the ends at 2.2. Signals are checked for their side only.
            EXPECT_GT(CentreOf(v->transform()->Find(std::string("shortlight") + side)).z, 0.95f * c.frontLength);
            EXPECT_LT(CentreOf(v->transform()->Find(std::string("backlight") + side)).z, -0.95f * c.frontLength);
            EXPECT_LT(CentreOf(v->transform()->Find(std::string("stop") + side)).z, -0.95f * c.frontLength);
        }
        // One shared paint material, so the time of day tints every car at once.
        EXPECT_EQ(v->transform()->Find("body")->gameObject()->GetComponent<MeshRenderer>()->sharedMaterial(),
                  game::ArtMaterials::CarBody());
    }
}

TEST_F(ArtMeshTest, DressingKeepsTheChildrenATemplateAlreadyPlaced) {
    // A vehicle as the traffic builds it: named children at authored places, its own wheels.
    GameObject* v = GameObject::Create("box_truck");
    const Vector3 stopAt{-0.9f, 1.386f, -4.0f};
    GameObject* stop = GameObject::Create("stop_left", v->transform());
    stop->transform()->SetLocalPosition(stopAt);
    // Four wheels are placed on purpose: a truck built from nothing has six, so the count below
    // shows whether dressing added its own. Their height equals the wheel radius set below, and
    // they all share one spot because only their names and number matter here.
    for (const char* w : {"wheel_0_left", "wheel_0_right", "wheel_1_left", "wheel_1_right"})
        GameObject::Create(w, v->transform())->transform()->SetLocalPosition({0, 0.5f, 0});
    VehicleShape shape;
    shape.kind = VehicleKind::Truck;
    shape.halfWidth = 1.25f;
    shape.frontLength = 4.0f;
    shape.wheelRadius = 0.5f;
    shape.height = 3.3f;
    game::VehicleArt::Dress(v, shape);
    ExpectWellFormed(v);

    EXPECT_EQ(v->transform()->Find("stop_left"), stop->transform());
    EXPECT_EQ(stop->transform()->localPosition(), stopAt);
    EXPECT_NE(stop->GetComponent<MeshRenderer>(), nullptr);
    // Find returns a single child, which would hide a second one of the same name, so the children
    // are counted by name as well.
    int stops = 0;
    for (engine::Transform* c : v->transform()->children()) stops += c->gameObject()->name() == "stop_left";
    EXPECT_EQ(stops, 1);
    auto wheels = game::VehicleArt::Wheels(v);
    ASSERT_EQ(wheels.size(), 4u);  // the template's, none added
    for (engine::Transform* w : wheels) EXPECT_NE(w->gameObject()->GetComponent<MeshRenderer>(), nullptr);
    for (const std::string& name : game::VehicleArt::RequiredChildren())
        EXPECT_NE(v->transform()->Find(name), nullptr) << name;
    // The roof stands at the authored height.
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    Bounds(v->transform()->Find("body"), {}, lo, hi);
    // The body's top may lie between 3.29 and 3.51 for an authored height of 3.3.
    EXPECT_NEAR(hi.y, 3.3f + 0.1f, 0.11f);
}

TEST_F(ArtMeshTest, EveryAuthoredTrafficTemplateDressesIntoADrawableVehicleOfItsSize) {
    std::vector<game::VehicleTemplate> templates = game::MainTrafficManager::LoadTemplates();
    ASSERT_GE(templates.size(), 10u);
    for (const game::VehicleTemplate& t : templates) {
        SCOPED_TRACE(t.name);
        GameObject* v = t.ToPrefab().Instantiate({}, engine::Quaternion::Identity());
        // The count is taken before dressing, so the check below can tell added children from the
        // template's own.
        const std::size_t childrenBefore = v->transform()->children().size();
        game::VehicleArt::Dress(v, VehicleShape::ForTemplate(t));
        ExpectWellFormed(v);
        // Only the body and glass are added; every lamp, wheel and shadow is the template's own.
        EXPECT_EQ(v->transform()->children().size(), childrenBefore + 2);
        for (const std::string& name : game::VehicleArt::RequiredChildren())
            EXPECT_NE(v->transform()->Find(name)->gameObject()->GetComponent<MeshRenderer>(), nullptr) << name;
        for (engine::Transform* w : game::VehicleArt::Wheels(v))
            EXPECT_NE(w->gameObject()->GetComponent<MeshRenderer>(), nullptr);
        Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
        Bounds(v->transform()->Find("body"), {}, lo, hi);
        EXPECT_LE(hi.x, t.halfWidth + 0.02f);
        EXPECT_LE(hi.z, t.frontLength + 0.02f);
        EXPECT_GE(lo.z, -t.frontLength - 0.02f);
        // The roof is held to the template's height from both sides, while width and length are
        // only kept from sticking out.
        EXPECT_NEAR(hi.y, t.height, 0.15f);
    }
}

// Meshes are built once per shape: a vehicle that differs in any measure must not get another's.
TEST_F(ArtMeshTest, VehiclesOfOneShapeShareTheirMeshesAndOthersGetTheirOwn) {
    // The lambda returns the mesh pointer, so the comparisons below ask whether two vehicles hold
    // the same mesh object, not whether the shapes look alike. The child may be a path, such as a
    // halo under its lamp.
    auto mesh = [](GameObject* v, const char* child) {
        return v->transform()->Find(child)->gameObject()->GetComponent<MeshRenderer>()->mesh;
    };
    VehicleShape shape;
    shape.frontLength = 2.3f;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    game::VehicleArt::Dress(a, shape);
    game::VehicleArt::Dress(b, shape);
    EXPECT_EQ(mesh(a, "body"), mesh(b, "body"));
    EXPECT_EQ(mesh(a, "stop_left"), mesh(b, "stop_left"));

    // Each variant differs from the first shape in one value only, length or paint, so a mesh
    // shared by mistake points to the value that was ignored.
    VehicleShape longer = shape;
    longer.frontLength = 2.9f;
    VehicleShape repainted = shape;
    repainted.paint = {0.1f, 0.6f, 0.2f, 1};
    GameObject* c = GameObject::Create("c");
    GameObject* d = GameObject::Create("d");
    game::VehicleArt::Dress(c, longer);
    game::VehicleArt::Dress(d, repainted);
    EXPECT_NEAR(mesh(c, "body")->boundsMax().z, 2.9f, 0.02f);
    EXPECT_NE(mesh(d, "body"), mesh(a, "body"));
    // Paint is stored in the mesh's vertex colours, which is why a change of colour alone needs a
    // separate mesh.
    EXPECT_EQ(mesh(d, "body")->colors.front(), repainted.paint);

    // A lamp the template placed elsewhere has its halo facing out where it stands.
    GameObject* e = GameObject::Create("e");
    // This headlight sits at z = -2.31, just behind a tail at -2.3. Its halo must lie on the
    // negative side of the lamp's origin, while the halo of the normally placed lamp on the first
    // vehicle lies on the positive side, so a lamp's mesh depends on where it stands.
    GameObject::Create("shortlight_left", e->transform())->transform()->SetLocalPosition({-0.6f, 0.5f, -2.31f});
    game::VehicleArt::Dress(e, shape);
    EXPECT_LT(mesh(e, "shortlight_left/halo")->boundsMax().z, 0);
    EXPECT_GT(mesh(a, "shortlight_left/halo")->boundsMin().z, 0);
}

TEST_F(ArtMeshTest, VehicleKindsComeFromTemplateNames) {
    // The kind may stand at the start or the end of a name, in lower or mixed case, and an empty
    // name gives a car.
    const std::pair<const char*, VehicleKind> cases[] = {
        {"Sedan_Red", VehicleKind::Car}, {"CityBus", VehicleKind::Bus}, {"truck_long", VehicleKind::Truck},
        {"SUV", VehicleKind::Van},       {"", VehicleKind::Car},        {"Lorry", VehicleKind::Truck}};
    for (const auto& [name, kind] : cases) EXPECT_EQ(VehicleShape::KindFromName(name), kind) << name;
}

TEST_F(ArtMeshTest, RoadPiecesPaintLaneDividersBetweenLanesAndKeepSceneryOffTheRoad) {
    struct Case {
        const char* layout;
        std::vector<float> lanes, opposite;
        std::vector<float> dashed, centre;
    };
    const float w = 2.96184f;
    // Lanes are given by their centres, and a line belongs midway between neighbours: 1.48092 and
    // 4.44276 give 2.96184, which is w. Between lanes of one direction it is dashed; where the
    // directions meet, at 0, it is a centre line instead. A road with one lane each way therefore
    // has no dashed line.
    const Case cases[] = {
        {"one way, four lanes", {-4.44276f, -1.48092f, 1.48092f, 4.44276f}, {}, {-w, 0, w}, {}},
        {"two way", {1.48092f, 4.44276f}, {-1.48092f, -4.44276f}, {-w, w}, {0}},
        {"city one way", {-1.48092f, 1.48092f}, {}, {0}, {}},
        {"city two way", {1.48092f}, {-1.48092f}, {}, {0}},
    };
    for (const Case& c : cases) {
        for (Location loc : {Location::Highway, Location::Desert, Location::City, Location::Winter}) {
            SCOPED_TRACE(std::string(c.layout) + " in location " + std::to_string(static_cast<int>(loc)));
            RoadLayout l = RoadLayout::Around(c.lanes, c.opposite, w, loc, 120);
            GameObject* piece = ArtLibrary::BuildRoadPiece(l, nullptr);
            ExpectWellFormed(piece);
            engine::Transform* end = piece->transform()->Find("end");
            ASSERT_NE(end, nullptr);
            // The end marker stands at the piece's length, 120 along z from its start.
            EXPECT_EQ(end->localPosition(), Vector3(0, 0, 120));

            auto near = [](const std::vector<float>& got, const std::vector<float>& want) {
                // The sizes are compared first because the loop indexes both lists by the length
                // of one. Order matters too, so lines must come from left to right.
                if (got.size() != want.size()) return false;
                for (std::size_t i = 0; i < got.size(); ++i)
                    if (std::fabs(got[i] - want[i]) > 1e-4f) return false;
                return true;
            };
            EXPECT_TRUE(near(game::RoadArt::DashedLines(l), c.dashed));
            EXPECT_TRUE(near(game::RoadArt::CentreLines(l), c.centre));

            // Nothing stands on the road below the height of a truck (street lamps may overhang).
            int onRoad = 0;
            for (auto* r : piece->transform()->Find("scenery")->gameObject()->GetComponentsInChildren<MeshRenderer>())
                for (const Vector3& local : r->mesh->vertices) {
                    const Vector3 p = r->transform()->localToWorldMatrix().MultiplyPoint(local);  // the piece is at the origin
                    // A vertex counts only if it is inside both borders and lower than 4.5. The
                    // small margin lets scenery touch the border itself.
                    onRoad += p.x > l.leftBorder + 1e-3f && p.x < l.rightBorder - 1e-3f && p.y < 4.5f;
                }
            EXPECT_EQ(onRoad, 0);
        }
    }
}

TEST_F(ArtMeshTest, CityPiecesLeaveTheirCrossStreetOpen) {
    RoadLayout l = RoadLayout::Around({1.48092f}, {-1.48092f}, 2.96184f, Location::City, 200);
    std::vector<float> crossings = game::RoadArt::Crossings(l);
    ASSERT_EQ(crossings.size(), 1u);
    // The crossing is given by its middle along z, so the open band reaches half the width to
    // either side.
    const float half = game::RoadArt::kCrossingWidth / 2;
    GameObject* piece = ArtLibrary::BuildRoadPiece(l, nullptr);
    // No building, lamp or kerb stands in the cross street beside the road.
    int blocking = 0;
    // A vertex blocks the street when it is inside the band, outside the road's borders and more
    // than 0.01 above the ground. Flat paving passes, as do kerbs and walls that end right at the
    // band's edge.
    for (auto* r : piece->GetComponentsInChildren<MeshRenderer>())
        for (const Vector3& p : r->mesh->vertices)
            blocking += std::fabs(p.z - crossings[0]) < half - 0.01f && p.y > 0.01f &&
                        (p.x < l.leftBorder - 0.01f || p.x > l.rightBorder + 0.01f);
    EXPECT_EQ(blocking, 0);
    // A desert road has no cross street, so the list is empty.
    EXPECT_TRUE(game::RoadArt::Crossings(RoadLayout::Around({1.48092f}, {}, 2.96184f, Location::Desert)).empty());
}

TEST_F(ArtMeshTest, SceneryIsSeededByItsOwnGenerator) {
    RoadLayout l = RoadLayout::Around({1.48092f, 4.44276f}, {-1.48092f, -4.44276f}, 2.96184f, Location::Highway);
    // The shared generator is put in a known state, which must be unchanged after three pieces are
    // built. Scenery that drew from it would shift the random numbers every other user gets.
    engine::Random::InitState(9);
    auto before = engine::Random::GetState();
    auto meshOf = [&](unsigned seed) {
        GameObject* p = ArtLibrary::BuildRoadPiece(l, nullptr, "piece", seed);
        return p->transform()->Find("scenery")->gameObject()->GetComponent<MeshRenderer>()->mesh;
    };
    auto a = meshOf(3), b = meshOf(3), c = meshOf(4);
    EXPECT_EQ(engine::Random::GetState(), before);
    // Vertices are compared by value here, so the same seed must repeat the scenery exactly, and
    // seed 4 must give something different from seed 3.
    EXPECT_EQ(a->vertices, b->vertices);
    EXPECT_NE(a->vertices, c->vertices);
}

TEST_F(ArtMeshTest, SoundsAreSharedClipsOfTheSynthesisedSamples) {
    engine::AudioClipPtr crash = ArtLibrary::Sound("carCrash1");
    ASSERT_NE(crash, nullptr);
    // Asking again for the same name returns the same clip object, not a second copy.
    EXPECT_EQ(ArtLibrary::Sound("carCrash1"), crash);
    EXPECT_EQ(crash->channels(), 1);
    EXPECT_NEAR(crash->length(), game::SoundSynth::Make("carCrash1").length(), 1e-6f);
    // The samples are compared exactly with a new synthesis, so making a sound must give identical
    // output on every run.
    EXPECT_EQ(crash->samples(), game::SoundSynth::Make("carCrash1").samples);
    // An unknown name gives null, not a silent clip.
    EXPECT_EQ(ArtLibrary::Sound("nothing"), nullptr);
}

}  // namespace
