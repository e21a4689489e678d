#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace game {

struct BikeModelParts;

// The garage's sprites, drawn at start under the names of UiSprites: bike icons (side views of
// the garage models), glove and decal icons, the ad icon the texts inline, coin piles, the colour
// swatch, stars and the lock. The currency icons are the header's (UiIcons).
class IconArt {
public:
    // The ad, star, lock, swatch, pile, glove and decal sprites (once per process).
    static void RegisterCommon();
    // A bike's icon from its model, in `paint`; drawn once per bike and process.
    static void RegisterMotoIcon(int uniqueId, const BikeModelParts& model, engine::Color paint);
    // Seen from its right, lit from ahead and above, fitted into the picture.
    static engine::TexturePtr Snapshot(const BikeModelParts& model, engine::Color paint, int width, int height);
};

}  // namespace game
