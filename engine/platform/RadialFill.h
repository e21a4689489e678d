#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"

namespace engine {

// The shape a radially filled image shows, as a triangle fan: triangles (centre, edge[i],
// edge[i + 1]). Empty for a zero fill. Angles follow the screen: clockwise is as a clock's
// hands turn with y up.
struct RadialFill {
    Vector2 centre{};
    std::vector<Vector2> edge;

    static RadialFill Of(Rect r, FillMethod method, int origin, bool clockwise, float amount);
    // Area covered, for checks.
    float Area() const;
};

}  // namespace engine
