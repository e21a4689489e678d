#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "game/scenes/art/BikeLook.h"

namespace game {

class BikePartKit;

// A bike as the garage shows it: its own materials, so painting it leaves the other bikes alone.
struct BikeModelParts {
    engine::GameObject* root = nullptr;
    engine::MaterialPtr paint;   // the panels; carries the decal as its main texture
    engine::MaterialPtr accent;  // fenders and painted rims
    engine::GameObject* headlamp = nullptr;  // at the front lens (none on a race bike)
    engine::GameObject* taillamp = nullptr;
};

// Whole low-poly bikes, one body per class: a step-through scooter, a standard, a naked bike on
// a trellis frame, a streetfighter, a cafe racer, a faired sport bike, a tourer with panniers, a
// superbike, a winged hyper bike and a race bike with number boards.
class BikeModelArt {
public:
    static BikeModelParts Build(const BikeLook& look, engine::Transform* parent, std::string name);

    // Where a style puts its lamps, in the bike's space.
    struct Lamps {
        engine::Vector3 head{0, 0.95f, 0.75f};
        engine::Vector3 tail{0, 0.85f, -0.8f};
        bool hasHead = true;
    };

private:
    static Lamps Scooter(BikePartKit& kit, const BikeLook& look);
    static Lamps Roadster(BikePartKit& kit, const BikeLook& look);
    static Lamps Cafe(BikePartKit& kit, const BikeLook& look);
    static Lamps Faired(BikePartKit& kit, const BikeLook& look);
    static Lamps Touring(BikePartKit& kit, const BikeLook& look);
};

}  // namespace game
