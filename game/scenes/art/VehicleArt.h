#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace game {

struct VehicleTemplate;

enum class VehicleKind { Car, Van, Bus, Truck };

// What a traffic template says about its looks; the mesh is fitted to these dimensions so the
// vehicle the player sees is the one the traffic code collides with.
struct VehicleShape {
    VehicleKind kind = VehicleKind::Car;
    float halfWidth = 1.0f;
    float frontLength = 2.2f;  // centre to front bumper, and to the rear one
    float wheelRadius = 0.33f;
    float height = 0;          // roof height; 0 takes the kind's usual one
    engine::Color paint{0.7f, 0.1f, 0.1f, 1};
    bool hasMiddleStop = false;

    // "car", "sedan", "hatchback" … → Car; "van", "suv", "pickup" → Van; "bus"; "truck", "lorry".
    // Anything else is a car.
    static VehicleKind KindFromName(std::string_view name);
    // The looks of a traffic template: its kind, body size, wheels and middle stop lamp, and a
    // paint picked from its name (the same template is always the same colour).
    static VehicleShape ForTemplate(const VehicleTemplate& t);
};

// Low-poly traffic vehicles: a body, spinning wheels and the named lamp children the traffic
// switches on and off. Built once per pooled vehicle. The vehicle faces +z, its origin on the
// road at its centre.
class VehicleArt {
public:
    // Lamp and shadow children every vehicle has ("stop_middle" only when asked for).
    static const std::vector<std::string>& RequiredChildren();
    static engine::GameObject* Build(const VehicleShape& shape, engine::Transform* parent, std::string name);
    // Gives an existing vehicle its looks: a body, and meshes on its lamp, wheel and shadow
    // children. Children the vehicle already has (placed by its template) keep their place;
    // missing ones are made where this shape puts them.
    static void Dress(engine::GameObject* vehicle, const VehicleShape& shape);
    // The children named "wheel…", in child order; each turns about its own x axis.
    static std::vector<engine::Transform*> Wheels(engine::GameObject* vehicle);
};

}  // namespace game
