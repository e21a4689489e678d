/*
 * Lays out a row of items and slides it under a view by a position that is a fraction of the
 * travel. SetupList measures the content and the travel, so it must run before scrolling and again
 * when maxItem, the item sizes or the view's width change. Jumps, glides and drags all pass
 * through SetPosition, which moves the content and then updates which items can be seen and
 * touched. The glide and the settling after a drag share one tween, so starting either stops the
 * other.
 */
#include "game/progress/SnapScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

void SnapScroll::SetupList() {
    // Five items of 100 with gaps of 10 make 540; a view of 320 then leaves 220 to travel. The max
    // stops an empty list from counting a negative gap.
    contentWidth_ = itemLength * static_cast<float>(maxItem) + itemSpace * static_cast<float>(std::max(maxItem - 1, 0));
    moveLength_ = contentWidth_ - ViewWidth();
    if (content) content->sizeDelta = {contentWidth_, content->sizeDelta.y};
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i])
            items[i]->SetAnchoredPosition(
                {itemLength * 0.5f + (itemLength + itemSpace) * static_cast<float>(i), items[i]->anchoredPosition().y});
    // Both are applied again because maxItem and the travel may have changed since they were set.
    SetCurrentNumber(currentNumber_);
    SetPosition(position_);
}

void SnapScroll::SetCurrentNumber(int number) { currentNumber_ = std::clamp(number, 0, std::max(maxItem - 1, 0)); }

float SnapScroll::ViewWidth() const { return view ? view->size().x : 0; }

float SnapScroll::PositionOf(int order) const {
    // The ends are the ends whatever the view's width: a view narrower than an item would
    // otherwise leave the first short of 0, and one wider than the list the last at 0.
    if (order <= 0) return 0;
    if (order >= maxItem - 1) return 1;
    const float centre = itemLength * 0.5f + (itemLength + itemSpace) * static_cast<float>(order);
    const float halfView = ViewWidth() * 0.5f;
    // With 540 of content and a view of 320, item 1 has its centre at 160 and gives 0, item 2 at
    // 270 gives (270 - 160) / 220 = 0.5, and item 3 at 380 gives 1. The test on moveLength_ also
    // keeps the division below from meeting zero.
    if (centre <= halfView || moveLength_ <= 0) return 0;
    if (centre >= contentWidth_ - halfView) return 1;
    return (centre - halfView) / moveLength_;
}

void SnapScroll::UpdateScroll(int order, bool isMove) {
    const float target = PositionOf(order);
    // A glide still running would go on writing the position over the new one.
    scroll_.Kill();
    if (!isMove) {
        SetPosition(target);
        return;
    }
    // OutBack runs past the target before it settles, so SetPosition must accept values outside 0
    // to 1. Both callbacks hold `this`, hence the link.
    scroll_ = engine::Tweens::To<float>([this] { return position_; }, [this](float p) { SetPosition(p); }, target, 0.5f)
                  .SetEase(engine::Ease::OutBack)
                  .SetLink(this);
}

void SnapScroll::SetPosition(float position) {
    position_ = position;
    // The content moves left as the position grows: 0.5 of a travel of 220 puts it at -110.
    // Content narrower than the view stays at 0.
    if (content) content->SetAnchoredPosition({-position_ * std::max(moveLength_, 0.0f), content->anchoredPosition().y});
    ShowReachableItems();
}

void SnapScroll::ShowReachableItems() {
    // The visible span in content units: at 0.5 of 220 with a view of 320 it is 110 to 430. Item 0
    // ends at 100 and is hidden, item 1 begins at 110 and shows. The margin of 1 below leaves out
    // items that barely touch an edge.
    const float left = position_ * std::max(moveLength_, 0.0f), right = left + ViewWidth();
    for (engine::RectTransform* item : items) {
        if (!item) continue;
        const float x = item->anchoredPosition().x, half = itemLength * 0.5f;
        // The view's mask cuts an item at its edge; one wholly outside is neither drawn nor touched.
        const bool reachable = x + half > left + 1 && x - half < right - 1;
        auto* group = item->GetComponent<engine::CanvasGroup>();
        // Added on first need, so item objects do not have to bring their own group.
        if (!group) group = item->gameObject()->AddComponent<engine::CanvasGroup>();
        group->alpha = reachable ? 1.0f : 0.0f;
        group->interactable = group->blocksRaycasts = reachable;
    }
}

// Stops a running glide, which would otherwise pull against the pointer.
void SnapScroll::OnBeginDrag(engine::PointerEventData&) { scroll_.Kill(); }

void SnapScroll::OnDrag(engine::PointerEventData& e) {
    if (moveLength_ <= 0 || !view) return;
    // The pointer moves in screen pixels, the content in layout units.
    const float pixels = engine::RectTransform::ScreenRectOf(view->gameObject()).width;
    const float units = ViewWidth();
    if (pixels <= 0 || units <= 0) return;
    // Dragging left raises the position. With a view of 320 units drawn 640 pixels wide, a move of
    // -40 pixels is 20 units, or about 0.09 of a travel of 220.
    SetPosition(std::clamp(position_ - e.delta.x * units / pixels / moveLength_, 0.0f, 1.0f));
}

void SnapScroll::OnEndDrag(engine::PointerEventData&) {
    if (moveLength_ <= 0) return;
    // The nearest whole item at the view's left edge (or the right end).
    const float step = itemLength + itemSpace;
    const float at = position_ * moveLength_;
    // With a step of 110 and a travel of 220, position 0.6 is at 132, which rounds to 110 and
    // gives 0.5. The right end is tested separately because the travel need not be a whole number
    // of steps: at 0.8 only 44 remain, less than half a step, so the target is 1.
    const float left = std::round(at / step) * step;
    const float target = moveLength_ - at < step * 0.5f ? 1.0f : std::min(left / moveLength_, 1.0f);
    scroll_.Kill();
    scroll_ = engine::Tweens::To<float>([this] { return position_; }, [this](float p) { SetPosition(p); }, target, 0.2f)
                  .SetEase(engine::Ease::OutQuad)
                  .SetLink(this);
}

void SnapScroll::SetActiveArrowBtn(bool active) {
    for (engine::Button* arrow : {btnLeft, btnRight})
        if (arrow) arrow->gameObject()->SetActive(active);
    // The left arrow is disabled at the first item and the right one at the last, so a list of one
    // or none disables both. SetCurrentNumber does not refresh them; call this after it.
    if (btnLeft) btnLeft->interactable = currentNumber_ > 0;
    if (btnRight) btnRight->interactable = currentNumber_ < maxItem - 1;
}

}  // namespace game
