#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

// A horizontal list that snaps to one item. Its position runs from 0 (the content's left end at
// the view's left edge) to 1 (its right end at the view's right edge). The view clips its items
// (an engine::RectMask on it), so one at its edge shows in part; items wholly outside are hidden.
// A drag across it browses the list without choosing anything, and settles where whole items
// fill the view.
class SnapScroll : public engine::Component,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    int maxItem = 0;
    float itemLength = 100;
    float itemSpace = 10;
    engine::RectTransform* content = nullptr;  // anchored at the view's left edge
    engine::RectTransform* view = nullptr;
    engine::Button* btnLeft = nullptr;
    engine::Button* btnRight = nullptr;
    // The item objects, in order, laid out along the content by SetupList.
    std::vector<engine::RectTransform*> items;

    void SetupList();
    int currentNumber() const { return currentNumber_; }
    // Clamped to 0 … maxItem − 1.
    void SetCurrentNumber(int number);
    void UpdateScroll(bool isMove) { UpdateScroll(currentNumber_, isMove); }
    // Jumps (or with isMove, glides over 0.5 s with a small overshoot) so that item `order`
    // is centred, as far as the ends allow.
    void UpdateScroll(int order, bool isMove);
    void SetActiveArrowBtn(bool active);

    // The target position of item `order`, 0 … 1.
    float PositionOf(int order) const;
    float position() const { return position_; }
    void SetPosition(float position);
    float contentWidth() const { return contentWidth_; }

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

private:
    float ViewWidth() const;
    void ShowReachableItems();

    int currentNumber_ = 0;
    float position_ = 0;
    float contentWidth_ = 0;
    float moveLength_ = 0;
    engine::Tween scroll_;
};

}  // namespace game
