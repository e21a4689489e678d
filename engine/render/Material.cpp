/*
 * Keeps named colours, vectors and floats in maps, and mirrors the two colours read per drawn
 * instance in plain fields so that drawing skips the map lookup.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string shaderName, std::string name)
    : shaderName_(std::move(shaderName)), name_(std::move(name)) {}

void Material::SetColor(const std::string& property, Color c) {
    colors_[property] = c;
    // The copies must change together: a write to colors_ that went round this method would leave
    // color() or emission() stale.
    if (property == "_Color") main_ = c;
    if (property == "_EmissionColor") emission_ = c;
}

Color Material::GetColor(const std::string& property) const {
    auto it = colors_.find(property);
    if (it != colors_.end()) return it->second;
    return property == "_Color" ? Color::White() : Color::Clear();
}

Vector4 Material::GetVector(const std::string& property) const {
    auto it = vectors_.find(property);
    return it != vectors_.end() ? it->second : Vector4{};
}

float Material::GetFloat(const std::string& property, float fallback) const {
    auto it = floats_.find(property);
    return it != floats_.end() ? it->second : fallback;
}

}  // namespace engine
