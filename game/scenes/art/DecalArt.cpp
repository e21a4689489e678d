#include "game/scenes/art/DecalArt.h"

#include <cmath>

#include "game/scenes/art/SpriteCanvas.h"

namespace game {

using engine::Color;
using engine::Vector2;

namespace {

// Across the whole bike: u (x) runs from its back to its front, v (y) from its bottom up.
constexpr int kW = 256, kH = 128;
constexpr Color kInk{0.16f, 0.16f, 0.18f, 1};
constexpr Color kHalf{0.5f, 0.5f, 0.52f, 1};

engine::TexturePtr Draw(int index) {
    SpriteCanvas c(kW, kH, Color::White());
    switch (index) {
        case 0:  // twin stripes along the top of the bike
            c.RoundRect({4, 72}, {kW - 4, 80}, 0, kInk);
            c.RoundRect({4, 86}, {kW - 4, 94}, 0, kInk);
            break;
        case 1:  // flames licking back from the nose
            for (int i = 0; i < 4; ++i) {
                const float y = 38 + 16 * static_cast<float>(i), len = 120 + 30 * static_cast<float>(i % 2);
                c.Polygon({{kW - 4, y - 14}, {kW - 4, y + 14}, {kW - len * 0.6f, y + 10}, {kW - len, y + 2},
                           {kW - len * 0.7f, y - 4}},
                          kInk);
                c.Polygon({{kW - 4, y - 6}, {kW - 4, y + 6}, {kW - len * 0.55f, y + 3}}, kHalf);
            }
            break;
        case 2:  // a band of checkers low down
            for (int x = 0; x < (kW - 8) / 16; ++x)
                for (int y = 0; y < 2; ++y)
                    if ((x + y) % 2 == 0)
                        c.RoundRect({4 + 16.0f * static_cast<float>(x), 22 + 16.0f * static_cast<float>(y)},
                                    {20 + 16.0f * static_cast<float>(x), 38 + 16.0f * static_cast<float>(y)}, 0, kInk);
            c.RoundRect({4, 56}, {kW - 4, 59}, 0, kInk);
            break;
        case 3:  // a lightning bolt from back to front
            c.Polygon({{20, 70}, {110, 96}, {104, 76}, {236, 96}, {140, 52}, {148, 70}, {20, 50}}, kInk);
            break;
        case 4:  // chevrons pointing forward
            for (int i = 0; i < 3; ++i) {
                const float x = 90 + 34 * static_cast<float>(i);
                c.Polygon({{x, 96}, {x + 18, 96}, {x + 44, 64}, {x + 18, 32}, {x, 32}, {x + 26, 64}}, kInk);
            }
            break;
        case 5:  // halftone dots, growing towards the back
            for (int x = 0; x < 15; ++x)
                for (int y = 0; y < 7; ++y) {
                    const float r = 6.5f * (1 - static_cast<float>(x) / 15.0f) + 0.8f;
                    c.Circle({12 + 16.0f * static_cast<float>(x) + 8.0f * static_cast<float>(y % 2), 14 + 16.0f * static_cast<float>(y)}, r, kInk);
                }
            break;
        case 6:  // two-tone: the lower body darker, cut on a slant, with a pinstripe
            c.Polygon({{4, 4}, {kW - 4, 4}, {kW - 4, 44}, {4, 70}}, kHalf);
            c.Polygon({{4, 72}, {kW - 4, 46}, {kW - 4, 51}, {4, 77}}, kInk);
            break;
        default:  // spikes along the middle, pointing back
            for (int i = 0; i < 6; ++i) {
                const float x = 40 + 34 * static_cast<float>(i);
                c.Polygon({{x, 64}, {x + 30, 80}, {x + 22, 64}, {x + 30, 48}}, kInk);
            }
            c.RoundRect({40, 62}, {kW - 12, 66}, 0, kInk);
            break;
    }
    return c.Finish("Decal" + std::to_string(index));
}

}  // namespace

const std::vector<engine::TexturePtr>& DecalArt::All() {
    static const std::vector<engine::TexturePtr> all = [] {
        std::vector<engine::TexturePtr> made;
        for (int i = 0; i < kCount; ++i) made.push_back(Draw(i));
        return made;
    }();
    return all;
}

engine::TexturePtr DecalArt::Texture(int index) {
    if (index < 0 || index >= kCount) return nullptr;
    return All()[static_cast<std::size_t>(index)];
}

engine::TexturePtr DecalArt::Plain() {
    static const engine::TexturePtr plain = SpriteCanvas(4, 4, Color::White()).Finish("DecalPlain");
    return plain;
}


}  // namespace game
