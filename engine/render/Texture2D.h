#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// RGBA pixels, row 0 at the bottom. `version` grows on every Apply so the backend re-uploads
// only what changed.
class Texture2D {
public:
    Texture2D(int width, int height, std::string name = {});

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }

    // Out-of-range reads give clear black; out-of-range writes are ignored.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    void Fill(Color c);
    void Apply() { ++version_; }

    const std::vector<std::uint32_t>& pixels() const { return pixels_; }  // packed 0xAABBGGRR
    std::uint64_t version() const { return version_; }

private:
    int width_, height_;
    std::string name_;
    std::vector<std::uint32_t> pixels_;
    std::uint64_t version_ = 1;
};

using TexturePtr = std::shared_ptr<Texture2D>;

}  // namespace engine
