#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Surface description the renderer draws with. Colour, vector and float properties are looked
// up by name ("_Color", "_EmissionColor", "_echoRGBA"); an unknown name reads the default.
// Materials are shared (std::shared_ptr) so tinting one recolours everything that uses it.
class Material {
public:
    explicit Material(std::string shaderName = "Standard", std::string name = {});

    const std::string& shaderName() const { return shaderName_; }
    const std::string& name() const { return name_; }

    // "_Color"; white when never set.
    Color color() const { return main_; }
    // "_EmissionColor"; clear black when never set.
    Color emission() const { return emission_; }
    void SetColorMain(Color c) { SetColor("_Color", c); }

    void SetColor(const std::string& property, Color c);
    // Unset "_Color" reads white, any other unset colour reads clear black.
    Color GetColor(const std::string& property) const;
    bool HasColor(const std::string& property) const { return colors_.count(property) != 0; }
    void SetVector(const std::string& property, Vector4 v) { vectors_[property] = v; }
    Vector4 GetVector(const std::string& property) const;
    void SetFloat(const std::string& property, float v) { floats_[property] = v; }
    float GetFloat(const std::string& property, float fallback = 0) const;

    TexturePtr mainTexture;
    // Drawn after opaque geometry, back to front, alpha-blended.
    bool transparent = false;
    // Additive blending (glows, flares, light cones); implies transparent.
    bool additive = false;
    // Ignores the scene lights and fog (lamps, emissive signs, sky).
    bool unlit = false;
    int renderQueue = 2000;

private:
    std::string shaderName_, name_;
    std::map<std::string, Color> colors_;
    Color main_ = Color::White(), emission_ = Color::Clear();  // read for every instance drawn
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, float> floats_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
