/*
 * Assembles the riding controls as a tree of sprites and hands the pieces to the components that
 * run them. Both steering controls are built into the left group whatever type is stored; the
 * pedals and the wheelie button go into the right one. In each control a single sprite takes the
 * pointer and the rest are decoration. The finished buttons and the handlebar end up wired into
 * the MotoControlButton on the host.
 */
#include "game/ride/controls/ControlsBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "game/ride/controls/MotoControlButton.h"
#include "game/ride/controls/UIHandlebar.h"
#include "game/ride/controls/WheelieChargeGauge.h"
#include "game/scenes/UiFactory.h"
#include "game/scenes/art/ControlsArt.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Vector2;

const Color kDisc{0.06f, 0.07f, 0.1f, 0.5f};
const Color kPressed{1, 1, 1, 0.38f};
const Color kGlyph{1, 1, 1, 0.92f};
const Color kBar{0.9f, 0.92f, 0.95f, 0.85f};
const Color kThumb{1, 0.78f, 0.2f, 0.95f};

Image* Sprite(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, Color color, const char* sprite,
              bool takesPointer) {
    Image* img = UiFactory::Panel(name, parent, pos, size, color);
    img->sprite = sprite;
    img->raycastTarget = takesPointer;
    return img;
}

// A round button: the disc takes the pointer, its first child is the pressed look, then the glyph.
engine::EventTrigger* RoundButton(const std::string& name, GameObject* parent, Vector2 pos, float size, const char* glyph) {
    GameObject* disc = Sprite(name, parent, pos, {size, size}, kDisc, ControlsArt::kDisc, true)->gameObject();
    // The pressed look starts inactive and is as large as the disc, so once active it tints the
    // whole button.
    Sprite(name + "Pressed", disc, {0, 0}, {size, size}, kPressed, ControlsArt::kDisc, false)->gameObject()->SetActive(false);
    // The glyph leaves a rim of disc around it: on a 140-unit arrow button it is about 109 units
    // wide.
    Sprite(name + "Glyph", disc, {0, 0}, {size * 0.78f, size * 0.78f}, kGlyph, glyph, false);
    return disc->AddComponent<engine::EventTrigger>();
}

GameObject* BuildHandlebar(GameObject* left) {
    GameObject* control = UiFactory::Element("HandlebarControl", left, {0, 0}, {ControlsBuilder::kLeftW, ControlsBuilder::kLeftH});
    Sprite("HandlebarBackdrop", control, {-35, -5}, {330, 110}, kDisc, ControlsArt::kPill, false);
    // The thumb's parent is a sibling of the bar, not its child, so the thumb does not turn with it.
    Image* bar = Sprite("Handlebar", control, {-35, -5}, {300, 100}, kBar, ControlsArt::kHandlebar, true);
    // This parent has no size and shares the bar's offset, so a thumb at {0, 0} starts in the
    // middle of the bar.
    GameObject* thumbs = UiFactory::Element("HandlebarThumbs", control, {-35, -5}, {0, 0});
    Image* thumb = Sprite("HandlebarThumb", thumbs, {0, 0}, {84, 84}, kThumb, ControlsArt::kThumb, false);
    // UIHandlebar sits on the bar because that is the one handlebar sprite taking the pointer; the
    // backdrop and the thumb are not raycast targets, so a press on the thumb reaches the bar.
    bar->gameObject()->AddComponentWith<UIHandlebar>([&](UIHandlebar& h) {
        h.thumbParentTrans = thumbs->transform();
        h.thumbTrans = thumb->transform();
        h.uiWidget = bar->rectTransform();
    });
    return control;
}

}  // namespace

MotoControlButton* ControlsBuilder::Build(GameObject* host, GameObject* left, GameObject* right) {
    ControlsArt::Register();
    engine::EventTrigger* steerLeft = RoundButton("btnSteerLeft", left, {-125, 0}, 140, ControlsArt::kArrowLeft);
    engine::EventTrigger* steerRight = RoundButton("btnSteerRight", left, {30, 0}, 140, ControlsArt::kArrowRight);
    GameObject* handlebar = BuildHandlebar(left);

    engine::EventTrigger* throttle = RoundButton("btnThrottle", right, {70, -55}, 136, ControlsArt::kThrottle);
    engine::EventTrigger* brake = RoundButton("btnBrake", right, {-75, -85}, 122, ControlsArt::kBrake);
    engine::EventTrigger* wheelie = RoundButton("btnWheelie", right, {70, 95}, 112, ControlsArt::kWheelie);
    // The ring matches the button's 112 units and covers it, so it must not take the pointer, or
    // presses would miss the disc that holds the EventTrigger.
    Image* ring = Sprite("WheelieCharge", wheelie->gameObject(), {0, 0}, {112, 112}, Color::White(), ControlsArt::kRing, false);
    ring->type = engine::ImageType::Filled;
    ring->fillMethod = engine::FillMethod::Radial360;
    ring->fillClockwise = false;
    // The ring starts empty; as a radial fill, 0.25 would show a quarter of the circle, growing
    // counter-clockwise.
    ring->SetFillAmount(0);
    wheelie->gameObject()->AddComponentWith<WheelieChargeGauge>([&](WheelieChargeGauge& g) { g.gauge = ring; });

    return host->AddComponentWith<MotoControlButton>([&](MotoControlButton& m) {
        m.arrowLeft_Left = steerLeft;
        m.arrowRight_Left = steerRight;
        m.brakeRight = brake;
        m.throttleRight = throttle;
        m.wheelie = wheelie;
        m.handlebar = handlebar;
    });
}

}  // namespace game
