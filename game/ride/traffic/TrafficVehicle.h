#pragma once

namespace engine {
class GameObject;
class Transform;
class Collider;
}  // namespace engine

namespace game {

class TrafficMover;

// One pooled vehicle as the spawner sees it.
struct TrafficVehicle {
    engine::GameObject* obj = nullptr;
    engine::Transform* trans = nullptr;
    engine::Collider* collider = nullptr;
    TrafficMover* trafficMover = nullptr;
};

}  // namespace game
