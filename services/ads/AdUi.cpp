/*
 * Builds the pieces that ads are drawn with. Element creates an object pinned to one anchor point
 * of its parent; Picture and Label add a graphic to it, and Button combines a Picture with a click
 * handler and a Label. Positions and sizes are passed on unscaled, so callers multiply by the
 * density themselves.
 */
#include "services/ads/AdUi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace services::AdUi {

engine::GameObject* Element(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                            engine::Vector2 pos, engine::Vector2 size) {
    engine::GameObject* g = engine::GameObject::Create(name, parent->transform());
    auto* rt = g->AddComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(pos);
    return g;
}

engine::GameObject* Fill(const std::string& name, engine::GameObject* parent, float inset) {
    engine::GameObject* g = engine::GameObject::Create(name, parent->transform());
    auto* rt = g->AddComponent<engine::RectTransform>();
    rt->Stretch();
    // On a stretched element sizeDelta is relative to the parent's size, so a negative value
    // shrinks it: an inset of 2 in a parent 100 wide leaves 96.
    rt->sizeDelta = {-2 * inset, -2 * inset};
    return g;
}

engine::Image* Picture(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 pos,
                       engine::Vector2 size, engine::Color color, const std::string& sprite) {
    auto* img = Element(name, parent, anchor, pos, size)->AddComponent<engine::Image>();
    img->color = color;
    img->sprite = sprite;
    // Pictures and labels let presses through, so a button beneath them, such as a banner's frame,
    // still gets the click.
    img->raycastTarget = false;
    return img;
}

engine::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 pos,
                    engine::Vector2 size, float fontSize, const std::string& text, engine::Color color) {
    auto* t = Element(name, parent, anchor, pos, size)->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->raycastTarget = false;
    return t;
}

engine::Image* Button(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 pos,
                      engine::Vector2 size, engine::Color color, const std::string& caption, float fontSize,
                      std::function<void()> onClick, engine::Color captionColor) {
    engine::Image* img = Picture(name, parent, anchor, pos, size, color);
    // Undoes what Picture switched off, since the button needs its image to catch the press.
    img->raycastTarget = true;
    auto* b = img->gameObject()->AddComponent<engine::Button>();
    b->targetGraphic = img;
    b->onClick.AddListener(std::move(onClick));
    // The caption is a child of the image, centred and equally large, so it moves and hides with
    // the button.
    Label(name + "Label", img->gameObject(), {0.5f, 0.5f}, {0, 0}, size, fontSize, caption, captionColor);
    return img;
}

}  // namespace services::AdUi
