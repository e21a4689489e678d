/*
 * Looks up registered textures by name, or by sheet and number, and gives null for a miss.
 */
#include "engine/render/SpriteLibrary.h"

namespace engine {

TexturePtr SpriteLibrary::Find(const std::string& name) {
    auto it = sprites_.find(name);
    return it != sprites_.end() ? it->second : nullptr;
}

TexturePtr SpriteLibrary::FindInSheet(const std::string& sheet, int index) {
    auto it = sheets_.find(sheet);
    // A negative index must be caught here, as the cast below would make it huge.
    if (it == sheets_.end() || index < 0 || index >= static_cast<int>(it->second.size())) return nullptr;
    return it->second[static_cast<std::size_t>(index)];
}

void SpriteLibrary::Clear() {
    sprites_.clear();
    sheets_.clear();
}

}  // namespace engine
