#include "game/scenes/art/BikeArt.h"

#include "game/ride/bike/MotorMover.h"
#include "game/ride/camera/CameraMover.h"
#include "game/scenes/art/ArtObject.h"

namespace game {

CockpitParts BikeArt::Dress(engine::GameObject& bike, const CockpitSpec& cockpit) {
    CockpitParts parts = CockpitArt::Build(cockpit, bike.transform());
    engine::GameObject* anchor = ArtObject::Child(bike.transform(), "CameraAnchor", cockpit.head);
    bike.AddComponentWith<CameraMover>([&](CameraMover& m) { m.parentTrans = anchor->transform(); });
    if (auto* motor = bike.GetComponent<MotorMover>()) motor->handleWheelTrans = parts.handlebar;
    return parts;
}

}  // namespace game
