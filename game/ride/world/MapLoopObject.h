#pragma once
#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

// One of the two road pieces that take turns ahead of the bike.
class MapLoopObject : public engine::Component {
public:
    engine::Transform* end = nullptr;  // authored marker at the piece's far end

    // World z of the far end; the piece's own z when the marker is missing.
    float GetEndZ() const;
    // Places the piece so that it starts at `z`, keeping the marker's x and y.
    void MoveTo(float z);
};

}  // namespace game
