#pragma once
#include "engine/core/Component.h"

namespace game {

// On the camera that draws the mirrors' picture: it draws every other frame. A mirror at half
// the frame rate reads the same and costs the frame half as much.
class RearViewCamera : public engine::Component {
public:
    void Update() override;
};

}  // namespace game
