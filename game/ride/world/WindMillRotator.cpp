#include "game/ride/world/WindMillRotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void WindMillRotator::Update() {
    engine::Transform* t = transform();
    t->SetLocalRotation(t->localRotation() *
                        engine::Quaternion::Euler({0, kDegreesPerSecond * engine::Time::deltaTime(), 0}));
}

}  // namespace game
