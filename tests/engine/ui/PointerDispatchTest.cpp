/*
 * Drives the pointer dispatch through simulated mouse and touch input and checks which element
 * reacts. Elements are placed at known pixels, input is set, a frame runs the dispatch, and click
 * counters or an event log show who received it. The cases cover press and release pairing,
 * stacking order and raycast blocking, bubbling from a child to its button, independent fingers,
 * and clicks by name. Coordinates have their origin at the lower left of a 1280 x 720 screen.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
// The listener captures the counter's address, so a counter must not move or go out of scope while
// its button can still be clicked.
struct Counter {
    int clicks = 0;
    void Watch(Button* b) {
        b->onClick.AddListener([this] { ++clicks; });
    }
};
}  // namespace

using PointerDispatch = UiFixture;

TEST_F(PointerDispatch, MouseClickNeedsPressAndReleaseOnTheSameButton) {
    Counter a, b;
    Button* ba = Place<Button>("A", {100, 100, 200, 100});
    Button* bb = Place<Button>("B", {400, 100, 200, 100});
    a.Watch(ba);
    b.Watch(bb);
    Mouse({150, 150}, true);
    EXPECT_TRUE(ba->IsPressed());
    EXPECT_EQ(a.clicks, 0) << "nothing before the release";
    // The pointer has moved 10 px since the press but is still over A, which spans x 100 to 300,
    // so it remains a click.
    Mouse({160, 150}, false);
    EXPECT_EQ(a.clicks, 1);
    EXPECT_FALSE(ba->IsPressed());

    // A click needs both halves on one button. Here A gets just a press, and B gets two releases
    // whose presses were elsewhere, so neither count changes.
    Mouse({150, 150}, true);
    Mouse({450, 150}, false);  // let go over the other button
    Mouse({50, 50}, true);     // pressed on nothing
    Mouse({450, 150}, false);
    EXPECT_EQ(a.clicks, 1);
    EXPECT_EQ(b.clicks, 0);
}

// Both changes are queued before a frame runs. The dispatch spreads them over two frames: the
// first shows the button pressed, the second releases it and clicks. Looking at the final button
// state alone would lose the tap.
TEST_F(PointerDispatch, ClickWhosePressAndReleaseArriveInOneFrameCounts) {
    Counter a;
    Button* ba = Place<Button>("A", {100, 100, 200, 100});
    a.Watch(ba);
    Input::SetMousePosition({150, 150});
    Input::SetMouseButton(0, true);
    Input::SetMouseButton(0, false);  // a touchpad tap: both before the frame
    eng.Frame(1.0f / 60.0f);
    EXPECT_TRUE(ba->IsPressed());
    eng.Frame(1.0f / 60.0f);
    EXPECT_EQ(a.clicks, 1);
    EXPECT_FALSE(ba->IsPressed());
}

TEST_F(PointerDispatch, TopMostRaycastTargetTakesThePress) {
    Counter under, over;
    Button* bottom = Place<Button>("Bottom", {0, 0, 400, 400});
    under.Watch(bottom);
    Button* cover = Place<Button>("Cover", {0, 0, 100, 100});  // later sibling: drawn on top
    over.Watch(cover);
    Image* decal = Place("Decal", {100, 100, 100, 100});  // not a raycast target: clicks go through
    decal->raycastTarget = false;
    Image* ghost = Place("Ghost", {200, 200, 100, 100});  // its group lets touches through
    ghost->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;

    // The first click stops at Cover. The other two land on Decal and Ghost, which let them
    // through in different ways, so both reach Bottom and its count is 2.
    ui().Click({50, 50});
    ui().Click({150, 150});
    ui().Click({250, 250});
    EXPECT_EQ(over.clicks, 1);
    EXPECT_EQ(under.clicks, 2);

    // A canvas with a higher sort order is above, whatever the creation order.
    Canvas* top = MakeCanvas("Popup", 5);
    Counter popup;
    popup.Watch(Place<Button>("PopupButton", {0, 0, 1280, 720}, top->gameObject()));
    Canvas* low = MakeCanvas("Background", -1);
    Counter back;
    back.Watch(Place<Button>("BackButton", {0, 0, 1280, 720}, low->gameObject()));
    ui().Click({50, 50});
    EXPECT_EQ(popup.clicks, 1);
    EXPECT_EQ(over.clicks, 1);
    // With the order 5 canvas inactive, the click falls to Cover on the fixture's canvas of order
    // 0. The background canvas was created last but has order -1, so it stays underneath and gets
    // nothing.
    top->gameObject()->SetActive(false);
    ui().Click({50, 50});
    EXPECT_EQ(over.clicks, 2);
    EXPECT_EQ(back.clicks, 0);
}

TEST_F(PointerDispatch, HitOnAChildReachesTheButtonAbove) {
    Counter c;
    Button* b = Place<Button>("Play", {100, 100, 300, 100});
    c.Watch(b);
    // The label's corner is relative to the button, so it starts at (110, 110) on screen and (115,
    // 115) hits it. The raycast reports the label itself; the click then climbs the parents to the
    // button.
    Place<Text>("Label", {10, 10, 100, 50}, b->gameObject());
    EXPECT_EQ(ui().Raycast({115, 115}), GameObject::Find("Label"));
    ui().Click({115, 115});
    EXPECT_EQ(c.clicks, 1);
}

TEST_F(PointerDispatch, NonInteractableButtonsBlockButDoNotClick) {
    Counter under, off, grouped;
    under.Watch(Place<Button>("Under", {0, 0, 600, 200}));
    // This button lies over Under at (50, 50). Not being interactable stops its own click but not
    // the hit, so Under must not receive the click in its place.
    Button* disabled = Place<Button>("Off", {0, 0, 100, 100});
    disabled->interactable = false;
    off.Watch(disabled);
    Image* panel = Place("Panel", {200, 0, 200, 200});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    // InPanel is interactable itself and sits at x 200 to 300 on screen. Its parent's group alone
    // switches it off, and switching that group back on is enough to make it click.
    grouped.Watch(Place<Button>("InPanel", {0, 0, 100, 100}, panel->gameObject()));

    ui().Click({50, 50});
    ui().Click({250, 50});
    EXPECT_EQ(off.clicks + grouped.clicks + under.clicks, 0);
    group->interactable = true;
    ui().Click({250, 50});
    EXPECT_EQ(grouped.clicks, 1);
}

TEST_F(PointerDispatch, TouchesDriveEventTriggersIndependently) {
    std::vector<std::string> log;
    auto* steer = Place<EventTrigger>("Steer", {0, 0, 200, 200});
    auto* gas = Place<EventTrigger>("Gas", {1000, 0, 200, 200});
    for (auto [t, name] : {std::pair{steer, std::string("steer")}, std::pair{gas, std::string("gas")}}) {
        t->AddListener(EventTriggerType::PointerDown,
                       [&log, name](PointerEventData&) { log.push_back(name + " down"); });
        t->AddListener(EventTriggerType::PointerUp, [&log, name](PointerEventData&) { log.push_back(name + " up"); });
    }
    Vector2 dragged{};
    steer->AddListener(EventTriggerType::Drag, [&](PointerEventData& e) { dragged = dragged + e.delta; });
    steer->AddListener(EventTriggerType::PointerDown, [&](PointerEventData&) { log.push_back("second listener"); });
    // Four listeners were added to this trigger, but the two for PointerDown share one entry,
    // which leaves PointerDown, PointerUp and Drag.
    EXPECT_EQ(steer->triggers.size(), 3u) << "listeners join the entry of their type";

    auto touch = [](int id, Vector2 p, TouchPhase ph) { return Touch{id, p, {}, ph}; };
    Input::SetTouches({touch(0, {50, 50}, TouchPhase::Began)});
    eng.Frame(1 / 60.f);
    Input::SetTouches({touch(0, {53, 50}, TouchPhase::Moved), touch(1, {1100, 50}, TouchPhase::Began)});
    eng.Frame(1 / 60.f);
    // The finger has moved 3 px, from 50 to 53, and no drag event has been sent yet.
    EXPECT_EQ(dragged, (Vector2{})) << "within the drag threshold";
    Input::SetTouches({touch(0, {80, 60}, TouchPhase::Moved), touch(1, {1100, 50}, TouchPhase::Stationary)});
    eng.Frame(1 / 60.f);
    // The first drag event carries the movement since the previous frame, (80 - 53, 60 - 50). The
    // 3 px spent below the threshold are not added later.
    EXPECT_EQ(dragged, (Vector2{27, 10}));
    // A touch that is no longer listed counts as released. The log shows the order: the listed
    // touch is handled first, so "gas up" comes before "steer up".
    Input::SetTouches({touch(1, {1100, 50}, TouchPhase::Ended)});  // finger 0 vanished without an end
    eng.Frame(1 / 60.f);
    EXPECT_EQ(log, (std::vector<std::string>{"steer down", "second listener", "gas down", "gas up", "steer up"}));
    EXPECT_FALSE(ui().IsPointerDown(0));
    EXPECT_FALSE(ui().IsPointerDown(1));
}

TEST_F(PointerDispatch, ClickByNameGoesThroughTheDispatch) {
    Counter play, cover;
    play.Watch(Place<Button>("Play", {100, 100, 200, 100}));
    EXPECT_TRUE(ui().ClickByName("Play"));
    EXPECT_EQ(play.clicks, 1);

    Button* popup = Place<Button>("Popup", {0, 0, 1280, 720});
    cover.Watch(popup);
    // The click is still carried out at Play's position, and whatever is on top there receives it.
    // The result tells whether the named object was reached, not whether a click happened.
    EXPECT_FALSE(ui().ClickByName("Play"));
    EXPECT_EQ(play.clicks, 1);
    EXPECT_EQ(cover.clicks, 1) << "the panel over it took the click";

    popup->gameObject()->SetActive(false);
    EXPECT_FALSE(ui().ClickByName("Popup")) << "inactive objects cannot be clicked";
    EXPECT_FALSE(ui().ClickByName("Nothing"));
    EXPECT_TRUE(ui().ClickByName("Play"));
    EXPECT_EQ(play.clicks, 2);

    // A slider takes the press alone: reaching it counts.
    auto* slider = Place<Slider>("Volume", {400, 400, 200, 40});
    EXPECT_TRUE(ui().ClickByName("Volume"));
    // The press lands in the middle of the slider and moves its value to 0.5, which shows that a
    // real press was dispatched.
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
}

TEST_F(PointerDispatch, ClickByNamePicksTheShownOneOfSeveralAndTakesPaths) {
    Counter back, front;
    Image* settings = Place("Settings", {0, 0, 600, 600});
    back.Watch(Place<Button>("Close", {10, 10, 100, 50}, settings->gameObject()));
    Image* shop = Place("Shop", {0, 0, 600, 600});  // drawn over the settings panel
    front.Watch(Place<Button>("Close", {400, 400, 100, 50}, shop->gameObject()));
    // Two objects share this name. The one in the shop panel can be reached, while the one in the
    // settings panel lies under the shop panel's image.
    EXPECT_TRUE(ui().ClickByName("Close"));
    EXPECT_EQ(front.clicks, 1) << "the covered one is passed over";
    // A path names the parent as well, so the lookup may not switch to the other Close when this
    // one is covered.
    EXPECT_FALSE(ui().ClickByName("Settings/Close")) << "covered by the shop panel";
    EXPECT_EQ(back.clicks, 0);
    EXPECT_TRUE(ui().ClickByName("Shop/Close"));
    EXPECT_FALSE(ui().ClickByName("Other/Close"));
    EXPECT_EQ(front.clicks, 2);
}

TEST_F(PointerDispatch, HandlerDestroyingItsObjectMidClickIsSafe) {
    Button* b = Place<Button>("Close", {0, 0, 100, 100});
    // The button goes away while its own click is being dispatched. The second press and release
    // then run the dispatch over the same spot, where no pointer kept from the first click may be
    // used.
    b->onClick.AddListener([b] { GameObject::Destroy(b->gameObject()); });
    Mouse({50, 50}, true);
    Mouse({50, 50}, false);
    Mouse({50, 50}, true);
    Mouse({50, 50}, false);
    EXPECT_EQ(GameObject::Find("Close"), nullptr);
}
