#pragma once
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "game/ride/run/RideTypes.h"

namespace game {

// The shared materials of the procedural art. Colour detail lives in the meshes' vertex
// colours; a material's "_Color" starts white and multiplies them, so the weather can tint a
// whole group (every car body, every piece of a location) by recolouring one material.
class ArtMaterials {
public:
    static engine::MaterialPtr Road();        // asphalt, markings and road borders
    static engine::MaterialPtr Scenery(Location location);
    static engine::MaterialPtr CarBody();     // every traffic vehicle's paint and trim
    static engine::MaterialPtr Glass();
    static engine::MaterialPtr Visor();       // the bike's see-through windscreen
    // The cockpit's mirrors: unlit, they show the rear-view camera's picture.
    static engine::MaterialPtr MirrorGlass();
    // What the rear-view camera draws into (left half: behind the rider's right).
    static engine::TexturePtr RearView();
    static engine::MaterialPtr LitWindows();  // rooms with the light on: lit by the sun by day, shining by night
    static engine::MaterialPtr Lamp();        // unlit: head, tail, stop and indicator lamps, lit windows
    static engine::MaterialPtr Glow();        // additive halos around lit lamps
    static engine::MaterialPtr Shadow();      // transparent dark blobs under vehicles
    static engine::MaterialPtr Cockpit();
    // The unpainted parts of every garage bike.
    static engine::MaterialPtr BikeParts();
    // A new material for one garage bike's paint, so each bike is painted on its own.
    static engine::MaterialPtr BikePaint(const std::string& name);
    static engine::MaterialPtr Glove();
    // The gloves the rider can wear, numbered 1 to kGloveCount; null for any other number.
    static constexpr int kGloveCount = 10;
    static engine::MaterialPtr Glove(int number);

    // The groups the weather recolours: the car bodies, what every location shares, and each
    // location's own.
    static std::vector<engine::MaterialPtr> CarMaterials() { return {CarBody(), Glass()}; }
    static std::vector<engine::MaterialPtr> CommonMaterials() { return {Road()}; }
    static std::vector<engine::MaterialPtr> LocationMaterials(Location location);

private:
    static engine::TexturePtr SoftDisc();
    static engine::MaterialPtr Make(const std::string& name, bool unlit, bool transparent, bool additive);
};

}  // namespace game
