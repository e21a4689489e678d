#pragma once
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "game/scenes/art/RoadArt.h"
#include "game/scenes/art/VehicleArt.h"

namespace game {

// What scene builders call for the game's procedural art and sounds.
class ArtLibrary {
public:
    static engine::GameObject* BuildRoadPiece(const RoadLayout& layout, engine::Transform* parent,
                                              std::string name = "RoadPiece", unsigned seed = 1) {
        return RoadArt::Build(layout, parent, std::move(name), seed);
    }
    static engine::GameObject* BuildVehicle(const VehicleShape& shape, engine::Transform* parent, std::string name) {
        return VehicleArt::Build(shape, parent, std::move(name));
    }

    // A material by its asset path: the gloves "_GloveMats/GloveMat1" to "GloveMat10"; null for
    // any other path.
    static engine::MaterialPtr Material(std::string_view path);

    // The synthesised clip of a sound-board source ("carCrash1", "engineLoop", …), shared; its
    // samples are made when first used. Null for an unknown name.
    static engine::AudioClipPtr Sound(std::string_view name);
};

}  // namespace game
