#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Writes 8-bit RGBA pixels as a PNG. `bottomUp` rows (as GL reads them) are flipped on the way.
// False (logged) when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              bool bottomUp);

}  // namespace engine
