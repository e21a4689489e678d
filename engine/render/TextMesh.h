#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"
#include "engine/core/Math.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight };

// Text placed in the world (cockpit gauges), drawn facing the transform's −z like a sign.
class TextMesh : public Component {
public:
    std::string text;
    Color color = Color::White();
    float characterSize = 0.1f;  // world height of one line
    TextAnchor anchor = TextAnchor::MiddleCenter;

private:
    Listed<TextMesh> listed_{this};
};

}  // namespace engine
