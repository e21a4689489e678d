/*
 * Assembles UI objects from a few layers of helpers. Element makes a positioned rectangle under a
 * parent, Label and Panel add a text or an image to it, and buttons, sliders, fills, pictures and
 * choices are built from those, with Overlay for a part that fills its parent. The helpers return
 * the object or component that the caller goes on to adjust. Touch handling runs through the whole
 * set: decorative parts turn raycastTarget off so that the pointer reaches the image that carries
 * the control.
 */
#include "game/scenes/UiFactory.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/menus/DictionaryText.h"
#include "game/menus/MenuScreen.h"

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
    // A 4:3 or an ultra-wide window keeps the whole layout in view, nothing cut at its edges.
    c->screenMatchMode = engine::ScreenMatchMode::Expand;
    return g;
}

// Both anchors are the same point, so sizeDelta is the element's actual size and pos is its offset
// from that point. With separate anchors sizeDelta would be added to the span between them, which
// is why Overlay and Screen pass a zero size and stretch afterwards.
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

// The button sits on the image's own object and uses it as target graphic, so one rectangle both
// shows the state and takes the pointer. The image's raycastTarget is left alone for that reason.
engine::Button* UiFactory::Plate(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size,
                                 engine::Color color, Vector2 anchor) {
    engine::Image* img = Panel(name, parent, pos, size, color, anchor);
    auto* b = img->gameObject()->AddComponent<engine::Button>();
    b->targetGraphic = img;
    return b;
}

engine::Button* UiFactory::Button(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size,
                                  engine::Color color, const std::string& caption, Vector2 anchor) {
    engine::Button* b = Plate(name, parent, pos, size, color, anchor);
    Label(name + "Label", b->gameObject(), {0, 0}, size, 28, caption);
    return b;
}

// The fill amount is not set here; a bar that has to start empty needs SetFillAmount(0) from its
// caller, as the splash bar does.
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
    // The handle is as wide as the track is high and 1.6 times as tall: on a track 20 high it
    // measures 20 by 32 and stands out 6 above and below.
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

engine::Text* UiFactory::FitLabel(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, float fontSize,
                                  const std::string& text, Vector2 anchor, bool wrap) {
    engine::Text* t = Label(name, parent, pos, size, fontSize, text, anchor);
    t->enableAutoSizing = true;
    t->fontSizeMin = fontSize * 0.45f;
    t->wordWrap = wrap;
    return t;
}

engine::Text* UiFactory::LocalizedLabel(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size,
                                        float fontSize, const std::string& key, Vector2 anchor) {
    engine::Text* t = FitLabel(name, parent, pos, size, fontSize, "", anchor);
    t->gameObject()->AddComponentWith<DictionaryText>([&](DictionaryText& l) { l.key = key; });
    return t;
}

// The lower limit is taken from the label's present font size, 12.6 for a size of 28, so set the
// size before calling. Each call adds another DictionaryText, so call it once per label and not on
// one from LocalizedLabel.
engine::Text* UiFactory::Localize(engine::Text* label, const std::string& key) {
    label->enableAutoSizing = true;
    label->fontSizeMin = label->fontSize * 0.45f;
    label->gameObject()->AddComponentWith<DictionaryText>([&](DictionaryText& l) { l.key = key; });
    return label;
}

engine::Button* UiFactory::MenuButton(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size,
                                      engine::Color color, const std::string& captionKey, Vector2 anchor) {
    engine::Button* b = Plate(name, parent, pos, size, color, anchor);
    // The caption box leaves 12 units free on each side and 6 above and below. Its font follows
    // the height up to a cap of 34: a button 60 high gets 25.2, one 100 high gets 34 instead of
    // 42.
    if (!captionKey.empty())
        LocalizedLabel(name + "Label", b->gameObject(), {0, 0}, {size.x - 24, size.y - 12}, std::min(34.0f, size.y * 0.42f),
                       captionKey);
    return b;
}

engine::Image* UiFactory::Picture(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size,
                                  const std::string& sprite) {
    engine::Image* img = Panel(name, parent, pos, size, engine::Color::White());
    img->sprite = sprite;
    img->raycastTarget = false;
    return img;
}

engine::Toggle* UiFactory::Choice(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size,
                                  const std::string& captionKey, engine::ToggleGroup* group) {
    engine::Image* back = Panel(name, parent, pos, size, kNeutral);
    engine::Image* lit = Overlay(name + "On", back->gameObject(), kGold);
    lit->raycastTarget = false;
    // Set in by 4 units on every side and coloured like the card, so that a lit choice shows a
    // 4-unit gold frame.
    engine::Image* inner = Panel(name + "Inner", lit->gameObject(), {0, 0}, {size.x - 8, size.y - 8}, kNeutral);
    inner->raycastTarget = false;
    if (!captionKey.empty())
        LocalizedLabel(name + "Label", back->gameObject(), {0, 0}, {size.x - 16, size.y - 8}, std::min(26.0f, size.y * 0.5f),
                       captionKey);
    auto* t = back->gameObject()->AddComponent<engine::Toggle>();
    t->targetGraphic = back;
    t->graphic = lit;
    // Turns off the gold image but not its object, so the inner panel stays and blends into the
    // card, which has the same colour.
    lit->SetEnabled(false);
    t->SetGroup(group);
    return t;
}

MenuScreen* UiFactory::Screen(const std::string& name, GameObject* parent, const std::string& screenName, bool modal) {
    GameObject* g = Element(name, parent, {0, 0}, {0, 0});
    g->GetComponent<engine::RectTransform>()->Stretch();
    // Created before anything the caller adds to the screen, so the backdrop lies beneath the
    // content.
    if (modal) Overlay(name + "Backdrop", g, kDim);
    auto* group = g->AddComponent<engine::CanvasGroup>();
    auto* scope = g->AddComponentWith<engine::FocusScope>([&](engine::FocusScope& s) { s.screenName = screenName; });
    auto* screen = g->AddComponentWith<MenuScreen>([&](MenuScreen& m) {
        m.group = group;
        m.scope = scope;
    });
    // Deactivated last, once the group and the scope exist and have been handed to MenuScreen.
    g->SetActive(false);
    return screen;
}

}  // namespace game
