#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/EventTrigger.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace game::Morrel {

// Number abbreviation, colour texts and show/hide conventions shared by every menu screen.
class Master {
public:
    // "", "M", "B", "T", "e".."z", "aa".."cz".
    static const std::array<std::string, 104> suffixes;

    // Below a million: the whole number ("999999"); from a million: millions with two decimals
    // and "M" ("1.23M").
    static std::string AbbreviateNumber(double number);

    // An HTML colour text or name; anything else gives opaque black.
    static engine::Color HexToColor(const std::string& hex);
    // "#RRGGBBAA".
    static std::string ColorToHex(engine::Color color);

    static void Show(engine::GameObject* element);
    static void Hide(engine::GameObject* element);
    // Shown and usable; hidden and letting touches through; shown but not answering touches.
    static void ShowCvg(engine::CanvasGroup* group);
    static void HideCvg(engine::CanvasGroup* group);
    static void InvCvg(engine::CanvasGroup* group);

    // Adds to the trigger's entry for that event, creating the entry when there is none.
    static void AddEventTriggerListener(engine::EventTrigger* trigger, engine::EventTriggerType eventType,
                                        std::function<void(engine::PointerEventData&)> callback);

    // Fits the target's width (the text's own rectangle when none) to the text's preferred
    // width, halved for a self-sizing text; returns that width.
    static float ChangeTextWidth(engine::Text* text, engine::RectTransform* target = nullptr);
};

}  // namespace game::Morrel
