#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "engine/core/SceneManager.h"
#include "game/progress/SnapScroll.h"
#include "game/scenes/UiFactory.h"

namespace game {
namespace {

// A list of `items` slots 100 wide with 10 between, in a view `width` wide.
SnapScroll* MakeList(float width, int items) {
    engine::GameObject* canvas = UiFactory::Canvas("Canvas", *engine::SceneManager::GetActiveScene(), 0);
    engine::GameObject* view = UiFactory::Element("View", canvas, {0, 0}, {width, 100});
    auto* viewRect = view->GetComponent<engine::RectTransform>();
    engine::GameObject* content = UiFactory::Element("Content", view, {0, 0}, {0, 100}, {0, 0.5f});
    auto* contentRect = content->GetComponent<engine::RectTransform>();
    return view->AddComponentWith<SnapScroll>([&](SnapScroll& s) {
        s.maxItem = items;
        s.itemLength = 100;
        s.itemSpace = 10;
        s.view = viewRect;
        s.content = contentRect;
    });
}

TEST(SnapScroll, TheFirstItemSitsAtZeroAndTheLastAtOneWhateverTheViewWidth) {
    engine::Engine world;
    for (float width : {50.0f, 300.0f, 540.0f, 2000.0f}) {
        SnapScroll* list = MakeList(width, 8);
        list->SetupList();
        EXPECT_FLOAT_EQ(list->contentWidth(), 870);
        EXPECT_FLOAT_EQ(list->PositionOf(0), 0) << width;
        EXPECT_FLOAT_EQ(list->PositionOf(7), 1) << width;
    }
}

TEST(SnapScroll, AMiddleItemIsCentredAndTheNumberStaysInTheList) {
    engine::Engine world;
    SnapScroll* list = MakeList(300, 8);
    list->SetupList();
    // Item 3's centre at 50 + 110 × 3 = 380; half the view 150; the list moves 870 − 300.
    EXPECT_FLOAT_EQ(list->PositionOf(3), (380.0f - 150.0f) / 570.0f);
    list->SetCurrentNumber(12);
    EXPECT_EQ(list->currentNumber(), 7);
    list->SetCurrentNumber(-2);
    EXPECT_EQ(list->currentNumber(), 0);
    // A jump lands at once; a move glides there over half a second.
    list->UpdateScroll(3, false);
    EXPECT_FLOAT_EQ(list->position(), list->PositionOf(3));
    list->UpdateScroll(7, true);
    EXPECT_LT(list->position(), 1);
    world.RunFor(0.6f, 1.0f / 60);
    EXPECT_FLOAT_EQ(list->position(), 1);
    EXPECT_FLOAT_EQ(list->content->anchoredPosition().x, -570);
}

// Scrolled part-way, the view shows the slots at its edges in part rather than a gap where a
// slot stands half in view; only slots wholly outside are hidden.
TEST(SnapScroll, ASlotAtTheViewsEdgeShowsInPartAndOnesOutsideAreHidden) {
    engine::Engine world;
    SnapScroll* list = MakeList(300, 8);
    for (int i = 0; i < 8; ++i)
        list->items.push_back(
            UiFactory::Element("Item" + std::to_string(i), list->content->gameObject(), {0, 0}, {100, 100}, {0, 0.5f})
                ->GetComponent<engine::RectTransform>());
    list->SetupList();
    list->UpdateScroll(3, false);  // item 3 centred: 230 … 530 of the content in view
    auto shown = [&](int i) { return list->items[i]->GetComponent<engine::CanvasGroup>()->alpha > 0; };
    for (int i : {2, 3, 4}) EXPECT_TRUE(shown(i)) << i;   // 2 and 4 cut by the edges
    for (int i : {0, 1, 5, 6, 7}) EXPECT_FALSE(shown(i)) << i;
}

TEST(SnapScroll, TheArrowsStopAtTheEnds) {
    engine::Engine world;
    SnapScroll* list = MakeList(300, 3);
    list->btnLeft = engine::GameObject::Create("Left")->AddComponent<engine::Button>();
    list->btnRight = engine::GameObject::Create("Right")->AddComponent<engine::Button>();
    list->SetupList();
    struct Case {
        int number;
        bool left, right;
    } cases[] = {{0, false, true}, {1, true, true}, {2, true, false}};
    for (const Case& c : cases) {
        list->SetCurrentNumber(c.number);
        list->SetActiveArrowBtn(true);
        EXPECT_EQ(list->btnLeft->interactable, c.left) << c.number;
        EXPECT_EQ(list->btnRight->interactable, c.right) << c.number;
    }
    list->SetActiveArrowBtn(false);
    EXPECT_FALSE(list->btnLeft->gameObject()->activeSelf());
}

// A mouse dragged across the list browses it: the content follows, the chosen item stays, and
// the list settles with whole items in view; it never runs past its ends.
TEST(SnapScroll, ADragBrowsesTheListAndSettlesOnWholeItems) {
    engine::Engine world;
    SnapScroll* list = MakeList(300, 8);
    list->gameObject()->AddComponent<engine::Image>();  // the view takes the pointer, as the garage's does
    list->SetupList();
    list->SetCurrentNumber(2);
    list->UpdateScroll(0, false);
    world.Frame(1.0f / 60);
    const engine::Rect r = engine::RectTransform::ScreenRectOf(list->gameObject());
    const engine::Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
    engine::UISystem* ui = engine::UISystem::Current();
    auto drag = [&](float dx) {
        ui->PointerPress(engine::PointerEventData::kMouse, centre);
        for (int i = 1; i <= 10; ++i) ui->PointerMove(engine::PointerEventData::kMouse, {centre.x + dx * i / 10, centre.y});
        ui->PointerRelease(engine::PointerEventData::kMouse, {centre.x + dx, centre.y});
        world.RunFor(0.4f, 1.0f / 60);
    };
    drag(-250);  // 250 units to the left: the list moves right by about two items
    EXPECT_EQ(list->currentNumber(), 2);
    const float left = list->position() * 570;
    EXPECT_NEAR(left, 220, 0.5f) << "two whole items scrolled past";
    drag(-2000);
    EXPECT_FLOAT_EQ(list->position(), 1);
    drag(3000);
    EXPECT_FLOAT_EQ(list->position(), 0);
}

}  // namespace
}  // namespace game
