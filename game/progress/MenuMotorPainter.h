#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace game {

// Paints one garage bike: its painted materials take the colour in "_MainColor1" and
// "_MainColor2" (and as their drawn colour), and the first of them carries the decal.
class MenuMotorPainter : public engine::Component {
public:
    int motorIndex = 0;  // the catalogue entry this bike shows
    std::vector<engine::MaterialPtr> materialsToBeColored;
    engine::TexturePtr defaultDecal1;  // shown while the bike owns no decal

    // When the bike owns no decal and `decalId` > 0, only the first material is painted.
    void LoadColorByColor(engine::Color colour, int decalId);
    // The same with the bike's applied colour.
    void LoadColorByDecal(int decalId);
    // The first material's main texture ("_MainTex").
    void SetDecalTexture(engine::TexturePtr texture);
    engine::TexturePtr DecalTexture() const;
};

}  // namespace game
