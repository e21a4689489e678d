#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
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

}  // namespace
}  // namespace game
