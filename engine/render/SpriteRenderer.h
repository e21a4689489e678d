#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"
#include "engine/core/Math.h"

namespace engine {

// A flat picture in the world, in its object's x-y plane (seen from −z), tinted by `color`.
// Its size is the sprite's pixels over `pixelsPerUnit`; a sprite missing from the SpriteLibrary
// shows as a 1 × 1 square of the colour.
class SpriteRenderer : public Component {
public:
    std::string sprite;
    Color color = Color::White();
    float pixelsPerUnit = 100;

private:
    Listed<SpriteRenderer> listed_{this};
};

}  // namespace engine
