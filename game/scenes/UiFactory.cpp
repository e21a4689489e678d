#include "game/scenes/UiFactory.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

using engine::GameObject;
using engine::Vector2;

GameObject* UiFactory::Canvas(const std::string& name, engine::Scene& scene, int sortingOrder) {
    GameObject* g = GameObject::Create(name, &scene);
    g->AddComponent<engine::RectTransform>();
    auto* c = g->AddComponent<engine::Canvas>();
    c->sortingOrder = sortingOrder;
    c->scaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
    c->referenceResolution = {1280, 720};
    c->matchWidthOrHeight = 0.5f;
    return g;
}

GameObject* UiFactory::Element(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, Vector2 anchor) {
    GameObject* g = GameObject::Create(name, parent->transform());
    auto* rt = g->AddComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(pos);
    return g;
}

engine::Text* UiFactory::Label(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, float fontSize,
                               const std::string& text, Vector2 anchor) {
    auto* t = Element(name, parent, pos, size, anchor)->AddComponent<engine::Text>();
    t->fontSize = fontSize;
    t->text = text;
    t->raycastTarget = false;
    return t;
}

engine::Image* UiFactory::Panel(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size,
                                engine::Color color, Vector2 anchor) {
    auto* img = Element(name, parent, pos, size, anchor)->AddComponent<engine::Image>();
    img->color = color;
    return img;
}

engine::Button* UiFactory::Button(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size,
                                  engine::Color color, const std::string& caption, Vector2 anchor) {
    engine::Image* img = Panel(name, parent, pos, size, color, anchor);
    auto* b = img->gameObject()->AddComponent<engine::Button>();
    b->targetGraphic = img;
    Label(name + "Label", img->gameObject(), {0, 0}, size, 28, caption);
    return b;
}

engine::Image* UiFactory::Fill(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size,
                               engine::Color color, engine::FillMethod method) {
    engine::Image* img = Panel(name, parent, pos, size, color);
    img->type = engine::ImageType::Filled;
    img->fillMethod = method;
    img->raycastTarget = false;
    return img;
}

engine::Slider* UiFactory::Slider(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size,
                                  engine::Color track, engine::Color fill) {
    engine::Image* bar = Panel(name, parent, pos, size, track);
    engine::Image* filled = Overlay(name + "Fill", bar->gameObject(), fill);
    filled->raycastTarget = false;
    engine::Image* handle = Panel(name + "Handle", bar->gameObject(), {0, 0}, {size.y, size.y * 1.6f}, fill);
    handle->raycastTarget = false;
    auto* s = bar->gameObject()->AddComponent<engine::Slider>();
    s->targetGraphic = bar;
    s->fillRect = filled->rectTransform();
    s->handleRect = handle->rectTransform();
    return s;
}

engine::Image* UiFactory::Overlay(const std::string& name, GameObject* parent, engine::Color color) {
    engine::Image* img = Panel(name, parent, {0, 0}, {0, 0}, color);
    img->rectTransform()->Stretch();
    return img;
}

}  // namespace game
