/*
 * Checks an authored vehicle template and turns it into a prefab. Problem returns the first fault
 * it finds, and ToPrefab does not call it, so a caller has to check first: the horn number, for
 * one, is cast to its enum there without a range test. The prefab's callback builds in order:
 * trigger box, parts, wheels, body art, then the mover, which receives the dimensions and the
 * wheel transforms.
 */
#include "game/ride/traffic/VehicleTemplate.h"

#include <algorithm>
#include <set>

#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "game/ride/traffic/TrafficMover.h"
#include "game/scenes/art/VehicleArt.h"

namespace game {

namespace {
engine::Vector3 ToVector(const std::array<float, 3>& a) { return {a[0], a[1], a[2]}; }

void AddChild(engine::GameObject& root, const VehiclePart& part) {
    engine::Transform* t = engine::GameObject::Create(part.name, root.transform())->transform();
    t->SetLocalPosition(ToVector(part.position));
    t->SetLocalScale(ToVector(part.scale));
}
}  // namespace

const std::vector<std::string>& VehicleTemplate::RequiredParts() {
    static const std::vector<std::string> names = {
        "stop_left",      "stop_right",      "shortlight_left", "shortlight_right", "backlight_left",
        "backlight_right", "signal_left",    "signal_right",    "shadow",           "shadowHigh"};
    return names;
}

bool VehicleTemplate::HasPart(const std::string& partName) const {
    return std::any_of(parts.begin(), parts.end(), [&](const VehiclePart& p) { return p.name == partName; });
}

std::string VehicleTemplate::Problem() const {
    if (name.empty()) return "no name";
    static const std::set<std::string> kinds = {"car", "van", "bus", "truck"};
    if (!kinds.count(kind)) return "unknown kind '" + kind + "'";
    // The negated test also rejects NaN, for which every comparison with 0 is false.
    if (!(halfWidth > 0 && frontLength > 0 && height > 0 && wheelRadiusForHighGfx > 0))
        return "dimensions must be positive";
    if (hornType < 0 || hornType > static_cast<int>(HornType::Truck)) return "unknown horn type";
    for (const std::string& required : RequiredParts())
        if (!HasPart(required)) return "missing child '" + required + "'";
    std::set<std::string> seen;
    for (const VehiclePart& p : parts)
        if (!seen.insert(p.name).second) return "child '" + p.name + "' appears twice";
    return {};
}

engine::Prefab VehicleTemplate::ToPrefab() const {
    // The callback captures its own copy, so the prefab can be used after this template is gone.
    VehicleTemplate t = *this;
    return engine::Prefab(name, [t](engine::GameObject& root) {
        root.SetTag("TrafficVehicle");
        engine::Collider* box = root.AddComponent<engine::Collider>();
        box->isTrigger = true;
        // The default dimensions give a box 3 wide, 1.5 high and 10 long, its centre raised by
        // 0.75 so that the bottom sits at the root's origin.
        box->size = {t.halfWidth * 2, t.height, t.frontLength * 2};
        box->center = {0, t.height * 0.5f, 0};
        for (const VehiclePart& p : t.parts) AddChild(root, p);
        std::vector<engine::Transform*> wheels;
        for (const VehiclePart& w : t.wheels) {
            AddChild(root, w);
            // Reads back the child just added, which relies on a new child going to the end of the
            // list.
            wheels.push_back(root.transform()->children().back());
        }
        VehicleArt::Dress(&root, VehicleShape::ForTemplate(t));
        root.AddComponentWith<TrafficMover>([&](TrafficMover& m) {
            m.halfWidth = t.halfWidth;
            m.frontLength = t.frontLength;
            m.wheelRadiusForHighGfx = t.wheelRadiusForHighGfx;
            m.wheelsForHighGfx = wheels;
            m.hornType = static_cast<HornType>(t.hornType);
        });
    });
}

}  // namespace game
