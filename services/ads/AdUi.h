#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace services {

// Small builders for the simulated networks' views, in screen pixels: `anchor` is the point of
// the parent the element hangs from, `pos` the offset of the element's centre from it.
namespace AdUi {

engine::GameObject* Element(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                            engine::Vector2 pos, engine::Vector2 size);
// Covers the parent, less `inset` pixels on every side.
engine::GameObject* Fill(const std::string& name, engine::GameObject* parent, float inset = 0);
engine::Image* Picture(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 pos,
                       engine::Vector2 size, engine::Color color, const std::string& sprite = {});
engine::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 pos,
                    engine::Vector2 size, float fontSize, const std::string& text, engine::Color color);
// A picture that calls `onClick` when pressed, with a caption.
engine::Image* Button(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 pos,
                      engine::Vector2 size, engine::Color color, const std::string& caption, float fontSize,
                      std::function<void()> onClick, engine::Color captionColor = {1, 1, 1, 1});

}  // namespace AdUi

}  // namespace services
