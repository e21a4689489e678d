/*
 * Holds an image as one packed 32-bit value per pixel, converting to and from float colours on
 * access.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>

namespace engine {

namespace {
std::uint32_t Pack(Color c) {
    // Adding a half rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128.
    auto ch = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return ch(c.r) | (ch(c.g) << 8) | (ch(c.b) << 16) | (ch(c.a) << 24);
}
}  // namespace

Texture2D::Texture2D(int width, int height, std::string name)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), name_(std::move(name)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0xFFFFFFFFu) {}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    // Rows lie one after another: in an image 4 wide, (1, 2) is entry 9.
    std::uint32_t p = pixels_[static_cast<std::size_t>(y) * width_ + x];
    auto ch = [&](int shift) { return static_cast<float>((p >> shift) & 0xFF) / 255.0f; };
    return {ch(0), ch(8), ch(16), ch(24)};
}

void Texture2D::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Leaves version_ alone, so a batch of writes needs just one Apply at its end.
    pixels_[static_cast<std::size_t>(y) * width_ + x] = Pack(c);
}

void Texture2D::Fill(Color c) { std::fill(pixels_.begin(), pixels_.end(), Pack(c)); }

}  // namespace engine
