/*
 * Fits a bike with its cockpit, a camera anchor at the style's head position and the links its
 * movers need.
 */
#include "game/scenes/art/BikeArt.h"

#include "game/ride/bike/MotorMover.h"
#include "game/ride/camera/CameraMover.h"
#include "game/scenes/art/ArtObject.h"

namespace game {

namespace {
// Under the rear tyre, a wheelbase-half behind the bike's origin.
constexpr engine::Vector3 kRearContact{0, 0, -0.7f};
}  // namespace

CockpitParts BikeArt::Dress(engine::GameObject& bike, const CockpitStyle& style) {
    CockpitParts parts = CockpitArt::Build(style, bike.transform());
    engine::GameObject* anchor = ArtObject::Child(bike.transform(), "CameraAnchor", style.head);
    bike.AddComponentWith<CameraMover>([&](CameraMover& m) { m.parentTrans = anchor->transform(); });
    // A MotorMover has to be on the bike before this runs; without one, the handlebar and wheelie
    // links are skipped and the cockpit and camera are still fitted.
    if (auto* motor = bike.GetComponent<MotorMover>()) {
        motor->handleWheelTrans = parts.handlebar;
        motor->wheeliePos = ArtObject::Child(bike.transform(), "wheeliePos", kRearContact)->transform();
    }
    return parts;
}

}  // namespace game
