#include <gtest/gtest.h>

#include "engine/ui/EventTrigger.h"
#include "engine/ui/UiFixture.h"
#include "game/ride/controls/InputController.h"
#include "game/ride/controls/UIHandle.h"

namespace game::testing {
namespace {

// The other handlebar widget: it holds the handlebar and moves its thumb, and leaves the
// steering value to others.
class HandleWidget : public UiFixture {};

TEST_F(HandleWidget, PressHoldsTheHandlebarAndTheThumbFollowsThePointerWithoutSteering) {
    engine::Image* zone = Place("Zone", {100, 100, 400, 120});
    engine::Image* thumbParent = Place("ThumbParent", {200, 60, 0, 0}, zone->gameObject());
    engine::Image* thumb = Place("Thumb", {0, 0, 40, 40}, thumbParent->gameObject());
    thumb->raycastTarget = false;
    auto* et = zone->gameObject()->AddComponent<engine::EventTrigger>();
    auto* handle = zone->gameObject()->AddComponentWith<UIHandle>([&](UIHandle& h) {
        h.et = et;
        h.thumbParentTrans = thumbParent->transform();
        h.thumbTrans = thumb->transform();
        h.rect = zone->rectTransform();
        h.thumbTransRect = thumb->rectTransform();
    });
    InputController* input = InputController::Instance();
    input->handlebarTilt = 0.25f;
    for (int i = 0; i < 3; ++i) Mouse({150, 130}, false);  // started, past the first physics step
    EXPECT_TRUE(handle->initialized);

    Mouse({350, 150}, true);
    EXPECT_TRUE(input->isHandlebarPressed);
    engine::Rect r = engine::RectTransform::ScreenRectOf(thumb->gameObject());
    EXPECT_NEAR(r.x, 350, 1e-3);  // the thumb's pivot (its lower left) under the pointer
    EXPECT_NEAR(r.y, 150, 1e-3);
    Mouse({420, 150}, true);  // a drag
    r = engine::RectTransform::ScreenRectOf(thumb->gameObject());
    EXPECT_NEAR(r.x, 420, 1e-3);
    Mouse({420, 150}, false);
    EXPECT_FALSE(input->isHandlebarPressed);
    EXPECT_FLOAT_EQ(input->handlebarTilt, 0.25f);  // never written by this widget
}

}  // namespace
}  // namespace game::testing
