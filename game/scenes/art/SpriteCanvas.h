#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace game {

// Draws flat shapes into a new texture for the menu's icons and decals, smoothing every edge
// (each pixel is sampled 4 x 4 times). Coordinates are pixels from the bottom-left corner.
class SpriteCanvas {
public:
    SpriteCanvas(int width, int height, engine::Color background = engine::Color::Clear());

    int width() const { return width_; }
    int height() const { return height_; }

    void Circle(engine::Vector2 centre, float radius, engine::Color color);
    // A ring between two radii.
    void Ring(engine::Vector2 centre, float inner, float outer, engine::Color color);
    // An axis-aligned rectangle with rounded corners (radius 0: square).
    void RoundRect(engine::Vector2 min, engine::Vector2 max, float radius, engine::Color color);
    // Any simple polygon, filled by the even-odd rule.
    void Polygon(const std::vector<engine::Vector2>& points, engine::Color color);
    // A band of `width` along the segment, with round ends.
    void Line(engine::Vector2 a, engine::Vector2 b, float width, engine::Color color);

    // Alpha-blends `color` over pixel (x, y) by `coverage` (0..1).
    void Blend(int x, int y, engine::Color color, float coverage);
    engine::Color Pixel(int x, int y) const;

    engine::TexturePtr Finish(const std::string& name);

private:
    // Covers the pixels of the box with the shape `inside` describes.
    void Fill(engine::Vector2 min, engine::Vector2 max, const std::function<bool(float, float)>& inside,
              engine::Color color);

    int width_, height_;
    std::vector<engine::Color> pixels_;
};

}  // namespace game
