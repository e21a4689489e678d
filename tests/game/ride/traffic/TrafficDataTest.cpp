/*
 * Checks the traffic data that ships with the game and the rules that guard it. Road layouts and
 * vehicle templates are loaded through the manager, and each is asked for its problem text, where
 * an empty string means valid. Further tests spoil good data to see it refused, point the asset
 * root at a missing folder, and turn a template into a live vehicle to compare it with its source.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Collider.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Assets.h"
#include "game/ride/traffic/MainTrafficManager.h"
#include "game/ride/traffic/TrafficMover.h"
#include "tests/engine/data/LogCapture.h"

using namespace game;

namespace {

constexpr float kBikeStartX = 1.48092f;

// A lane reaches half its width to either side of its centre, edges excluded: centre 1 with width
// 3 covers -0.5 to 2.5, which holds the start x of 1.48092.
bool InLane(const std::vector<float>& lanes, float width, float x) {
    return std::any_of(lanes.begin(), lanes.end(), [&](float c) { return std::fabs(x - c) < width / 2; });
}

TEST(TrafficData, FourLayoutsKeepTheLaneConventionsAndHoldTheBikesStart) {
    const std::vector<TrafficSegment> layouts = MainTrafficManager::LoadSegments();
    std::set<std::string> names;
    for (const TrafficSegment& s : layouts) {
        names.insert(s.segmentName);
        EXPECT_EQ(MainTrafficManager::SegmentProblem(s), "") << s.segmentName;
        EXPECT_EQ(s.hasOppositeLanes, s.segmentName.find("TwoWay") != std::string::npos) << s.segmentName;
        // Right-hand traffic starts at +x on its own side; left-hand at −x, which is its own side
        // through the swapped lists on a two-way road.
        EXPECT_TRUE(InLane(s.lanes, s.laneWidth, kBikeStartX)) << s.segmentName;
        // A one-way road has no second list, so its own lanes must hold the start x on both sides
        // of zero.
        const std::vector<float>& leftHandOwn = s.hasOppositeLanes ? s.oppositeLanes : s.lanes;
        EXPECT_TRUE(InLane(leftHandOwn, s.laneWidth, -kBikeStartX)) << s.segmentName;
    }
    EXPECT_EQ(names, (std::set<std::string>{"City_OneWay", "City_TwoWay", "Generic_OneWay", "Generic_TwoWay"}));
}

TEST(TrafficData, TemplatesCoverEveryKindWithAllTheirChildren) {
    // The capture has to exist before the load, or warnings logged while loading would be missed.
    LogCapture log;
    const std::vector<VehicleTemplate> templates = MainTrafficManager::LoadTemplates();
    EXPECT_EQ(log.Count(LogCapture::Level::Warning), 0);
    ASSERT_GE(templates.size(), 10u);
    std::set<std::string> kinds, names;
    bool someWithMiddleStop = false, someWithout = false;
    for (const VehicleTemplate& t : templates) {
        EXPECT_EQ(t.Problem(), "") << t.name;
        // Inserting a name already in the set reports false, which exposes a duplicate.
        EXPECT_TRUE(names.insert(t.name).second) << "duplicate " << t.name;
        kinds.insert(t.kind);
        (t.HasPart(VehicleTemplate::kMiddleStopLight) ? someWithMiddleStop : someWithout) = true;
        // Holds in both directions: a truck must have the truck horn, and nothing else may have
        // it.
        EXPECT_EQ(t.hornType == static_cast<int>(HornType::Truck), t.kind == "truck") << t.name;
        for (const VehiclePart& p : t.parts) {
            EXPECT_LE(std::fabs(p.position[0]), t.halfWidth) << t.name << "/" << p.name;
            // The length is measured from the centre to one end, so the same limit serves front
            // and rear parts.
            EXPECT_LE(std::fabs(p.position[2]), t.frontLength) << t.name << "/" << p.name;
            // The name prefix decides which end a light belongs to; parts matching neither group
            // are only checked against the body size.
            const bool front = p.name.starts_with("shortlight") || p.name.starts_with("signal");
            const bool back = p.name.starts_with("stop") || p.name.starts_with("backlight");
            if (front) {
                EXPECT_GT(p.position[2], 0) << t.name << "/" << p.name;
            }
            if (back) {
                EXPECT_LT(p.position[2], 0) << t.name << "/" << p.name;
            }
        }
        EXPECT_GE(t.wheels.size(), 4u) << t.name;
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"car", "van", "bus", "truck"}));
    // The middle stop light is optional, so the data must contain vehicles both with and without
    // it.
    EXPECT_TRUE(someWithMiddleStop && someWithout);
}

TEST(TrafficData, BadTemplatesAndLayoutsAreRejectedWithTheirReason) {
    VehicleTemplate t = MainTrafficManager::LoadTemplates().at(0);
    struct Case {
        const char* what;
        std::function<void(VehicleTemplate&)> spoil;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"missing light", [](VehicleTemplate& v) { std::erase_if(v.parts, [](auto& p) { return p.name == "signal_left"; }); },
         "missing child 'signal_left'"},
        {"twice", [](VehicleTemplate& v) { v.parts.push_back(v.parts.front()); }, "appears twice"},
        {"zero radius", [](VehicleTemplate& v) { v.wheelRadiusForHighGfx = 0; }, "positive"},
        {"horn", [](VehicleTemplate& v) { v.hornType = 3; }, "horn"},
        {"kind", [](VehicleTemplate& v) { v.kind = "tram"; }, "kind"},
    };
    for (const Case& c : cases) {
        // Each case spoils a fresh copy, so the reported reason can only come from that one
        // change.
        VehicleTemplate spoilt = t;
        c.spoil(spoilt);
        EXPECT_NE(spoilt.Problem().find(c.reason), std::string::npos) << c.what << ": " << spoilt.Problem();
    }
    VehicleTemplate noMiddle = t;
    std::erase_if(noMiddle.parts, [](auto& p) { return p.name == VehicleTemplate::kMiddleStopLight; });
    EXPECT_EQ(noMiddle.Problem(), "") << "the middle stop light is optional";

    TrafficSegment s{"Road", {1, 4}, 3, true, {-1, -4}};
    EXPECT_EQ(MainTrafficManager::SegmentProblem(s), "");
    // The valid layout has its inner centres at 1 and -1, closer together than the lane width of
    // 3, and still passes. Moving the opposite one to 0.5, past zero towards the own lanes, is
    // refused.
    TrafficSegment overlapping = s;
    overlapping.oppositeLanes = {0.5f, -4};
    EXPECT_NE(MainTrafficManager::SegmentProblem(overlapping), "");
    // Lane centres must be listed in order from the middle of the road outwards.
    TrafficSegment unsorted = s;
    unsorted.lanes = {4, 1};
    EXPECT_NE(MainTrafficManager::SegmentProblem(unsorted), "");
    // A road flagged as two-way needs at least one opposite lane.
    TrafficSegment flagOnly = s;
    flagOnly.oppositeLanes.clear();
    EXPECT_NE(MainTrafficManager::SegmentProblem(flagOnly), "");
}

// Missing files must give empty lists and a warning in the log rather than an exception.
TEST(TrafficData, MissingDataLeavesNoTrafficAndSaysSo) {
    const std::filesystem::path root = engine::Assets::Root();
    engine::Assets::SetRoot(std::filesystem::temp_directory_path() / "lanesplit-no-such-data");
    LogCapture log;
    EXPECT_TRUE(MainTrafficManager::LoadTemplates().empty());
    EXPECT_TRUE(MainTrafficManager::LoadSegments().empty());
    EXPECT_TRUE(log.Contains(LogCapture::Level::Warning, "traffic template list"));
    // The root is shared by all tests. The checks above do not abort the test when they fail, so
    // this line is still reached.
    engine::Assets::SetRoot(root);
}

// The built vehicle must carry the template's sizes, horn, wheels and named child parts, because
// the mover works from its own copies of these values.
TEST(TrafficData, PrefabBuildsTheTaggedVehicleWithItsAuthoredValues) {
    engine::Engine engine;
    const VehicleTemplate t = MainTrafficManager::LoadTemplates().back();
    engine::GameObject* v = t.ToPrefab().Instantiate();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->CompareTag("TrafficVehicle"));
    auto* m = v->GetComponent<TrafficMover>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->halfWidth, t.halfWidth);
    EXPECT_EQ(m->frontLength, t.frontLength);
    EXPECT_EQ(m->hornType, static_cast<HornType>(t.hornType));
    EXPECT_EQ(m->wheelsForHighGfx.size(), t.wheels.size());
    for (const VehiclePart& p : t.parts) EXPECT_NE(v->transform()->Find(p.name), nullptr) << p.name;
    auto* box = v->GetComponent<engine::Collider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger);
    // The template stores half the length, so the trigger box is twice that.
    EXPECT_FLOAT_EQ(box->size.z, 2 * t.frontLength);
    // Created with every light off.
    for (const char* light : {"stop_left", "shortlight_left", "backlight_right", "signal_right"})
        EXPECT_FALSE(v->transform()->Find(light)->gameObject()->activeSelf()) << light;
}

}  // namespace
