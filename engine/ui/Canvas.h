#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
// How ScaleWithScreenSize fits the reference: by the width/height blend, or whole (the smaller
// of the two ratios, so nothing of the reference layout falls off a narrower or wider screen).
enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

// Root of a UI hierarchy drawn over the screen (every render mode is laid out as an overlay).
// Canvases with a higher sort order are drawn, and hit, above lower ones. With
// ScaleWithScreenSize one layout unit is scaled so that the reference resolution fits the
// screen, matched on width (0), height (1) or a blend between.
class Canvas : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::ConstantPixelSize;
    float constantScaleFactor = 1;
    Vector2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;

    // Screen pixels per layout unit.
    float scaleFactor() const;
    // A canvas with no canvas above it; nested canvases are laid out as part of their root.
    bool isRootCanvas() const;
    // Size of the canvas in layout units (the screen divided by the scale factor).
    Vector2 size() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
