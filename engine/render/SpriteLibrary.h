#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {

// Sprites the UI names: an Image's `sprite`, and the numbered sprites of a sheet that a text's
// <sprite=N> tags index. The art registers them at start; an unknown name reads null and the
// backend draws a plain shape instead.
class SpriteLibrary {
public:
    static void Add(const std::string& name, TexturePtr texture) { sprites_[name] = std::move(texture); }
    static TexturePtr Find(const std::string& name);
    static void AddSheet(const std::string& sheet, std::vector<TexturePtr> sprites) { sheets_[sheet] = std::move(sprites); }
    static TexturePtr FindInSheet(const std::string& sheet, int index);
    static void Clear();

private:
    static inline std::map<std::string, TexturePtr> sprites_;
    static inline std::map<std::string, std::vector<TexturePtr>> sheets_;
};

}  // namespace engine
