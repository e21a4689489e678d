#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"

namespace engine {
class Button;
class GameObject;
class Scene;
class Slider;
class Text;
}  // namespace engine

namespace game {

// Builds UI elements for the scene builders. Positions and sizes are layout units of the
// 1280 x 720 reference screen, relative to the anchor point in the parent (its centre by default).
class UiFactory {
public:
    static engine::GameObject* Canvas(const std::string& name, engine::Scene& scene, int sortingOrder);
    static engine::GameObject* Element(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                                       engine::Vector2 size, engine::Vector2 anchor = {0.5f, 0.5f});
    static engine::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                               engine::Vector2 size, float fontSize, const std::string& text = "",
                               engine::Vector2 anchor = {0.5f, 0.5f});
    static engine::Image* Panel(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                                engine::Vector2 size, engine::Color color, engine::Vector2 anchor = {0.5f, 0.5f});
    // A coloured button with a caption label.
    static engine::Button* Button(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                                  engine::Vector2 size, engine::Color color, const std::string& caption,
                                  engine::Vector2 anchor = {0.5f, 0.5f});
    static engine::Image* Fill(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                               engine::Vector2 size, engine::Color color, engine::FillMethod method);
    // A horizontal slider from 0 to 1: a track that takes the pointer, a fill and a handle.
    static engine::Slider* Slider(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                                  engine::Vector2 size, engine::Color track, engine::Color fill);
    // A plain image covering its whole parent.
    static engine::Image* Overlay(const std::string& name, engine::GameObject* parent, engine::Color color);
};

}  // namespace game
