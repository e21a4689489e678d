/*
 * Gives the menu screens stateless helpers for number texts, colours, visibility and text-fitted
 * widths. The helpers that take an element, group, trigger or text accept null and then do
 * nothing, so screens can pass optional references unchecked. The three canvas group variants
 * differ only in the values they hand to one shared setter.
 */
#include "game/menus/Master.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/data/ColorUtility.h"
#include "engine/data/NumberFormat.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::Morrel {

namespace {

// Fills the 104 places exactly: 4 fixed entries, 22 single letters from "e" to "z", then 3 times
// 26 pairs. Another range of letters needs another array size, or the index runs past the end.
std::array<std::string, 104> BuildSuffixes() {
    std::array<std::string, 104> table{"", "M", "B", "T"};
    size_t i = 4;
    for (char c = 'e'; c <= 'z'; ++c) table[i++] = std::string(1, c);
    for (char first = 'a'; first <= 'c'; ++first)
        for (char second = 'a'; second <= 'z'; ++second) table[i++] = std::string{first, second};
    return table;
}

}  // namespace

const std::array<std::string, 104> Master::suffixes = BuildSuffixes();

std::string Master::AbbreviateNumber(double number) {
    if (number < 1'000'000) {
        // Clamped so that a huge negative amount (or NaN) cannot overflow the integer.
        constexpr double lo = std::numeric_limits<int>::min();
        // Truncation drops the fraction instead of rounding, so 999999.9 gives "999999" and never
        // reaches seven digits.
        const double whole = std::isnan(number) ? 0 : std::max(std::trunc(number), lo);
        return std::to_string(static_cast<int>(whole));
    }
    return engine::NumberFormat::ToString(number / 1'000'000, "F2") + suffixes[1];
}

engine::Color Master::HexToColor(const std::string& hex) {
    engine::Color color{0, 0, 0, 1};
    // Returns a fresh black instead of `color`, so the result does not depend on what a failed
    // parse left in it.
    if (!engine::ColorUtility::TryParseHtmlString(hex, color)) return {0, 0, 0, 1};
    return color;
}

std::string Master::ColorToHex(engine::Color color) { return "#" + engine::ColorUtility::ToHtmlStringRGBA(color); }

void Master::Show(engine::GameObject* element) {
    if (element) element->SetActive(true);
}

void Master::Hide(engine::GameObject* element) {
    if (element) element->SetActive(false);
}

namespace {

void SetGroup(engine::CanvasGroup* group, float alpha, bool touches, bool interactable) {
    if (!group) return;
    group->alpha = alpha;
    group->blocksRaycasts = touches;
    group->interactable = interactable;
}

}  // namespace

void Master::ShowCvg(engine::CanvasGroup* group) { SetGroup(group, 1, true, true); }

void Master::HideCvg(engine::CanvasGroup* group) { SetGroup(group, 0, false, false); }

void Master::InvCvg(engine::CanvasGroup* group) { SetGroup(group, 1, false, false); }

void Master::AddEventTriggerListener(engine::EventTrigger* trigger, engine::EventTriggerType eventType,
                                     std::function<void(engine::PointerEventData&)> callback) {
    if (trigger) trigger->AddListener(eventType, std::move(callback));
}

float Master::ChangeTextWidth(engine::Text* text, engine::RectTransform* target) {
    if (!text) return 0;
    if (!target) target = text->GetComponent<engine::RectTransform>();
    float width = text->preferredWidth();
    if (text->enableAutoSizing) width *= 0.5f;
    if (target) {
        // A stretched rectangle keeps its anchored share; only the extra size changes.
        const bool stretched = target->anchorMax.x != target->anchorMin.x;
        const float anchored = stretched ? target->size().x - target->sizeDelta.x : 0;
        target->sizeDelta.x = width - anchored;
    }
    return width;
}

}  // namespace game::Morrel
