/*
 * Exercises the page carousel on a small hierarchy built by hand, with no scene or artwork. The
 * fixture creates the strip, its pages and an empty dot container, and hands them to the component
 * before running a first frame. Tests then turn pages by call or by a simulated drag. The page
 * index and target change at once, while the strip, page alphas and dot sizes ease towards them
 * over the following frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/ContentCarousel.h"

namespace game::testing {
namespace {

// A strip of three pages and three dots.
class Carousel : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* root = engine::GameObject::Create("Carousel");
        root->AddComponent<engine::RectTransform>();
        strip = engine::GameObject::Create("Content", root->transform())->AddComponent<engine::RectTransform>();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* page = engine::GameObject::Create("Page" + std::to_string(i), strip->transform());
            page->AddComponent<engine::RectTransform>();
            pages.push_back(page->AddComponent<engine::CanvasGroup>());
        }
        dots = engine::GameObject::Create("Dots", root->transform())->AddComponent<engine::RectTransform>();
        carousel = root->AddComponentWith<ContentCarousel>([&](ContentCarousel& c) {
            c.content = strip;
            c.dotsContainer = dots;
            c.tutorialCount = 3;
            // The dot container starts empty; the carousel fills it from this template, one dot
            // for each page.
            c.dotTemplate = engine::Prefab("Dot", [](engine::GameObject& g) {
                g.AddComponent<engine::RectTransform>();
                g.AddComponent<engine::Image>();
            });
        });
        // Gives the component a frame to set itself up before a test reads its layout.
        world.Frame(0.02f);
    }
    float StripX() const { return strip->anchoredPosition().x; }
    // Plays a drag up to the point of release and returns the event, which the caller must pass to
    // OnEndDrag to finish the gesture. The half second between start and move sets the speed: 300
    // px gives 600 px/s.
    engine::PointerEventData Drag(float fromX, float toX) {
        engine::PointerEventData e;
        e.position = {fromX, 0};
        carousel->OnBeginDrag(e);
        world.RunFor(0.5f, 0.02f);
        e.delta = {toX - fromX, 0};
        e.position = {toX, 0};
        carousel->OnDrag(e);
        return e;
    }

    // Declared first, so the engine exists before any object is created and is destroyed after the
    // other members.
    engine::Engine world;
    engine::RectTransform* strip = nullptr;
    engine::RectTransform* dots = nullptr;
    std::vector<engine::CanvasGroup*> pages;
    ContentCarousel* carousel = nullptr;
};

TEST_F(Carousel, PagesSitAPageApartAndTheStripSnapsToTheTarget) {
    EXPECT_EQ(carousel->totalPages, 3);
    // Pages are 600 apart, so the third sits at 2 * 600. Showing page n means moving the strip to
    // -600 * n.
    EXPECT_FLOAT_EQ(strip->transform()->GetChild(2)->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().x,
                    1200);
    ASSERT_EQ(dots->transform()->childCount(), 3);
    // Nothing clips the strip: only the page in view shows.
    EXPECT_FLOAT_EQ(pages[0]->alpha, 1);
    EXPECT_FLOAT_EQ(pages[1]->alpha, 0);
    carousel->MoveToNextPage();
    // Read before any frame has run: the target is set by the call itself, and the strip follows
    // later.
    EXPECT_FLOAT_EQ(carousel->targetPosition, -600);
    world.RunFor(2, 0.02f);
    EXPECT_NEAR(StripX(), -600, 1);
    EXPECT_NEAR(pages[0]->alpha, 0, 0.01f);
    EXPECT_NEAR(pages[1]->alpha, 1, 0.01f);
    // The active dot grows to its wide size, the others shrink back.
    auto size = [&](int i) { return dots->transform()->GetChild(i)->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta; };
    EXPECT_NEAR(size(1).x, 20, 0.5f);
    EXPECT_NEAR(size(0).x, 10, 0.5f);
}

TEST_F(Carousel, LoopingWrapsAndWithoutItTheEndsHold) {
    struct Case {
        bool looping;
        // The expected index after one step past either end of the pages 0 to 2.
        int nextFromLast, previousFromFirst;
    } cases[] = {{true, 0, 2}, {false, 2, 0}};
    for (const Case& c : cases) {
        carousel->infiniteLooping = c.looping;
        // From page 0 the three calls go to 1, 2 and then past the end: to 0 with looping, or
        // staying on 2 without.
        carousel->MoveToNextPage();
        carousel->MoveToNextPage();
        carousel->MoveToNextPage();
        EXPECT_EQ(carousel->currentIndex, c.nextFromLast) << c.looping;
        // Steps off the end under test, then the loop below walks back to page 0 so that the
        // backward step starts from the first page in both cases.
        carousel->MoveToNextPage();
        while (carousel->currentIndex != 0) carousel->MoveToPreviousPage();
        // With looping this lands on 2, and the closing loop wraps forward to 0 for the next case.
        // Without looping it stays on 0, so that loop does not run; it could not get back to 0 by
        // going forward.
        carousel->MoveToPreviousPage();
        EXPECT_EQ(carousel->currentIndex, c.previousFromFirst) << c.looping;
        while (carousel->currentIndex != 0) carousel->MoveToNextPage();
    }
}

TEST_F(Carousel, ASwipeTurnsThePageAndANudgeSnapsBack) {
    auto e = Drag(600, 300);  // a long drag to the left: the next page
    carousel->OnEndDrag(e);
    // No frame runs between release and check, so OnEndDrag itself must choose the page.
    EXPECT_EQ(carousel->currentIndex, 1);
    e = Drag(300, 600);  // and back to the right: the previous page
    carousel->OnEndDrag(e);
    EXPECT_EQ(carousel->currentIndex, 0);

    carousel->swipeThreshold = 100;  // 20 px/s over 10 px: neither fast nor far enough
    e = Drag(600, 590);
    carousel->OnEndDrag(e);
    EXPECT_EQ(carousel->currentIndex, 0);
    // The index alone does not show that the strip returned, so time is given for it to ease back
    // from the nudge.
    world.RunFor(2, 0.02f);
    EXPECT_NEAR(StripX(), 0, 1);
}

}  // namespace
}  // namespace game::testing
