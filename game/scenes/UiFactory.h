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
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace game {

class MenuScreen;

// Builds UI elements for the scene builders. Positions and sizes are layout units of the
// 1280 x 720 reference screen, relative to the anchor point in the parent (its centre by default).
class UiFactory {
public:
    // The menus' palette.
    static constexpr engine::Color kPanel{0.08f, 0.09f, 0.12f, 0.96f};
    // A popup's box: solid, so nothing beneath reads through it.
    static constexpr engine::Color kPopup{0.08f, 0.09f, 0.12f, 1};
    static constexpr engine::Color kCard{0.14f, 0.16f, 0.21f, 1};
    static constexpr engine::Color kGo{0.16f, 0.62f, 0.33f, 1};
    static constexpr engine::Color kStop{0.75f, 0.22f, 0.25f, 1};
    static constexpr engine::Color kNeutral{0.24f, 0.29f, 0.39f, 1};
    static constexpr engine::Color kGold{1, 0.78f, 0.2f, 1};
    static constexpr engine::Color kTrack{0.3f, 0.32f, 0.38f, 1};
    static constexpr engine::Color kDim{0, 0, 0, 0.65f};
    static constexpr engine::Color kMuted{0.7f, 0.73f, 0.8f, 1};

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

    // A label that shrinks to fit its box (and wraps at spaces when `wrap`).
    static engine::Text* FitLabel(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                                  engine::Vector2 size, float fontSize, const std::string& text = "",
                                  engine::Vector2 anchor = {0.5f, 0.5f}, bool wrap = false);
    // A fitted label with the dictionary text of `key`, again after every change of language.
    static engine::Text* LocalizedLabel(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                                        engine::Vector2 size, float fontSize, const std::string& key,
                                        engine::Vector2 anchor = {0.5f, 0.5f});
    // Gives a label the dictionary text of `key`, again after every change of language, shrunk
    // to its box where a language runs long.
    static engine::Text* Localize(engine::Text* label, const std::string& key);
    // A menu button with the localised caption of `captionKey` (none when empty).
    static engine::Button* MenuButton(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                                      engine::Vector2 size, engine::Color color, const std::string& captionKey,
                                      engine::Vector2 anchor = {0.5f, 0.5f});
    // A sprite that takes no touches.
    static engine::Image* Picture(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                                  engine::Vector2 size, const std::string& sprite);
    // A choice of a group: a card that lights up while it is on, with the caption of `captionKey`
    // (none for an empty key: the caller labels it).
    static engine::Toggle* Choice(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                                  engine::Vector2 size, const std::string& captionKey, engine::ToggleGroup* group);
    // A screen of the menus covering its parent: a dimmed backdrop that takes every touch (none
    // when the colour is clear and `modal` is false), a focus scope named `screenName`, and the
    // screen's show and hide. It starts hidden.
    static MenuScreen* Screen(const std::string& name, engine::GameObject* parent, const std::string& screenName,
                              bool modal);

private:
    // A coloured rectangle that is a button, without a caption.
    static engine::Button* Plate(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                                 engine::Vector2 size, engine::Color color, engine::Vector2 anchor);
};

}  // namespace game
