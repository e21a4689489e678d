#pragma once
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"

namespace game {

// The decals a bike can wear: dark designs on white, which the paint material multiplies, so
// each shows in a deeper shade of the bike's own colour. The texture's border is left blank:
// faces that do not carry the decal read it. Made once and shared.
class DecalArt {
public:
    static constexpr int kCount = 8;

    // Twin stripes, flames, checkers, a lightning bolt, chevrons, halftone dots, a two-tone
    // split and spikes, by index; null outside 0 … kCount − 1.
    static engine::TexturePtr Texture(int index);
    static const std::vector<engine::TexturePtr>& All();
    // The paint alone, for a bike that owns no decal.
    static engine::TexturePtr Plain();
};

}  // namespace game
