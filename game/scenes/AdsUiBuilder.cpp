/*
 * Builds the interface pieces that surround the ads and hooks existing widgets to ad events. The
 * popups, the medium-rectangle slot and the native view are made the same way: a small tree of
 * objects comes from UiFactory, then the component that drives it is added and handed pointers
 * into that tree. The two popups and the slot's placeholder start switched off, while their
 * components sit on an object above them that is left on. The two Follow functions add listeners
 * instead: one ties a button's alpha to video readiness, the other ties the medium rectangle to
 * settings panels for the life of the program.
 */
#include "game/scenes/AdsUiBuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/BreakAdsUI.h"
#include "game/ads/CheckReadyRewardBtn.h"
#include "game/ads/MRECObject.h"
#include "game/ads/NativeUIActionToCall.h"
#include "game/ads/NativeUIAdChoice.h"
#include "game/ads/NativeUIAdvertiser.h"
#include "game/ads/NativeUIBody.h"
#include "game/ads/NativeUIHeadLine.h"
#include "game/ads/NativeUIIcon.h"
#include "game/ads/NativeUIImages.h"
#include "game/ads/NativeUIManager.h"
#include "game/ads/NativeUIPrice.h"
#include "game/ads/NativeUIStar.h"
#include "game/ads/NativeUIStore.h"
#include "game/ads/RewardNotReady.h"
#include "game/ads/CallAdsManager.h"
#include "game/menus/SettingPanel.h"
#include "game/scenes/UiFactory.h"
#include "services/ads/AdCreative.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

const Color kDim{0, 0, 0, 0.6f};
const Color kBox{0.08f, 0.09f, 0.12f, 0.95f};
const Color kPlaceholder{0, 0, 0, 0.35f};
const Color kCard{0.96f, 0.96f, 0.95f, 1};
const Color kInk{0.12f, 0.12f, 0.14f, 1};
const Color kFaint{0.42f, 0.42f, 0.46f, 1};
const Color kAction{0.16f, 0.55f, 0.3f, 1};
const Color kNeutral{0.25f, 0.3f, 0.4f, 1};
// Taken from the component, so the alpha used here cannot drift from the one it declares.
constexpr float kDimmed = CheckReadyRewardBtn::kDimmedAlpha;

// Records each element in the list as it is added, so none can be made and then forgotten when the
// manager receives the list. Element must convert to NativeUIBase.
template <class Element>
Element* AddElement(GameObject* g, std::vector<NativeUIBase*>& elements) {
    auto* e = g->AddComponent<Element>();
    elements.push_back(e);
    return e;
}

// Hands the same text back, so it can wrap a label call inside a larger expression.
engine::Text* Left(engine::Text* t, Color color) {
    t->alignment = engine::TextAlignment::MiddleLeft;
    t->color = color;
    return t;
}

}  // namespace

// Two layers are needed: the clear holder stays on and carries the component, and the dimmed popup
// under it is what gets switched on and off.
RewardNotReady* AdsUiBuilder::RewardNotReadyPopup(GameObject* canvas) {
    engine::Image* holder = UiFactory::Overlay("RewardNotReady", canvas, engine::Color::Clear());
    // The holder covers the canvas even while the popup is hidden, so it must not catch presses
    // meant for what lies beneath.
    holder->raycastTarget = false;
    GameObject* popup = UiFactory::Overlay("RewardNotReadyPopup", holder->gameObject(), kDim)->gameObject();
    GameObject* box = UiFactory::Panel("RewardNotReadyBox", popup, {0, 0}, {620, 280}, kBox)->gameObject();
    UiFactory::Label("txtRewardNotReadyTitle", box, {0, 80}, {580, 56}, 40, "NO VIDEO RIGHT NOW");
    UiFactory::Label("txtRewardNotReady", box, {0, 10}, {580, 70}, 24,
                     "There is no video to watch at the moment.\nPlease try again in a little while.");
    engine::Button* ok = UiFactory::Button("btnRewardNotReadyOk", box, {0, -90}, {220, 70}, kNeutral, "OK");
    popup->SetActive(false);
    auto* component = holder->gameObject()->AddComponentWith<RewardNotReady>([&](RewardNotReady& r) {
        r.parent = popup;
        r.content = box;
    });
    // Connected last because the listener needs the component, which in turn needed the finished
    // popup.
    ok->onClick.AddListener([component] { component->Hide(); });
    return component;
}

// The holder has no size and marks the anchor point; the 300 by 250 placeholder hangs under it.
// The component goes on the holder, so hiding the placeholder does not switch the component off.
MRECObject* AdsUiBuilder::MrecSlot(GameObject* parent, const std::string& pos, Vector2 anchor, bool anchorLeft) {
    GameObject* holder = UiFactory::Element("MrecAnchor", parent, {0, 0}, {0, 0}, anchor);
    engine::Image* content = UiFactory::Panel("MrecSlot", holder, {0, 0}, {300, 250}, kPlaceholder);
    content->raycastTarget = false;
    UiFactory::Label("txtMrecSlot", content->gameObject(), {0, 0}, {300, 40}, 18, "ADVERTISEMENT");
    content->gameObject()->SetActive(false);
    return holder->AddComponentWith<MRECObject>([&](MRECObject& m) {
        m.anchorLeft = anchorLeft;
        m.content = content;
        m.pos = pos;
    });
}

// The button stays usable: without a video its own handler decides what a press does.
void AdsUiBuilder::FollowRewardReadiness(engine::Button* button, std::function<bool()> applies) {
    // The raw pointer is kept by both listeners below, so the graphic has to live as long as the
    // readiness component. A button without a graphic is left as it is.
    engine::Graphic* look = button->targetGraphic;
    if (!look) return;
    button->gameObject()->AddComponentWith<CheckReadyRewardBtn>([&](CheckReadyRewardBtn& check) {
        check.onReadyAds.AddListener([look] { look->color.a = 1; });
        // An empty `applies` must be tested before it is called, since calling an empty
        // std::function throws. With none given the button dims; with one that returns false the
        // alpha goes to 1, even though no video is ready.
        check.onNotReadyAds.AddListener([look, applies] { look->color.a = !applies || applies() ? kDimmed : 1; });
    });
}

// Positions are measured from the view's centre. The fixed margins set a least size: the
// advertiser's box is w - 256 wide and the picture h - 200 high, so a smaller view would give them
// zero or negative sizes.
NativeUIManager* AdsUiBuilder::NativeAdView(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
    // Stays in scope until the function returns, so it spans every component added below, the
    // manager included.
    engine::Engine::AwakeBatch batch;
    GameObject* view = UiFactory::Panel(name, parent, pos, size, kCard)->gameObject();
    std::vector<NativeUIBase*> elements;
    const float w = size.x, h = size.y, pad = 14;
    // For a 600 by 500 view, top is 236 and left is -286; right and textLeft below then come to
    // 286 and -206.
    const float top = h / 2 - pad, left = -w / 2 + pad;

    // Rows laid out from the view's own width, so a narrow card keeps every element inside it and
    // clear of its neighbours; texts shrink to their boxes.
    const float right = w / 2 - pad, textLeft = left + 80;
    // Gives the centre of a box running from one x to another; the caller passes the matching
    // width, to - from, as its size.
    const auto Span = [](float from, float to, float y) { return Vector2{(from + to) / 2, y}; };

    GameObject* icon = UiFactory::Panel("NativeIcon", view, {left + 32, top - 32}, {64, 64}, Color::White())->gameObject();
    auto* iconElement = AddElement<NativeUIIcon>(icon, elements);
    // The mark covers w/2 - 24 to w/2 - 4, and the headline ends at w/2 - 38, which leaves 14
    // units between them.
    const float headlineRight = right - 24;  // the ad-choices mark sits in the corner
    engine::Text* headline = Left(UiFactory::FitLabel("NativeHeadline", view, Span(textLeft, headlineRight, top - 16),
                                                      {headlineRight - textLeft, 30}, 24), kInk);
    AddElement<NativeUIHeadLine>(headline->gameObject(), elements);
    // At w = 600 the advertiser runs from -206 to 138 and the stars from 146 to 286, so the two
    // share the row with a gap of 8.
    const float starsWidth = 140, advertiserRight = right - starsWidth - 8;
    engine::Text* advertiser = Left(UiFactory::FitLabel("NativeAdvertiser", view, Span(textLeft, advertiserRight, top - 44),
                                                        {advertiserRight - textLeft, 22}, 16), kFaint);
    AddElement<NativeUIAdvertiser>(advertiser->gameObject(), elements);
    // Without an icon the advertiser takes its corner and the headline stops clear of the "Ad" badge.
    const float badgeRight = -w / 2 + 34 + 6;
    // Each text is paired with the room it gains on its left. The view's width cancels out: the
    // headline gets 54 and the advertiser 80 on a view of any width.
    iconElement->besideIcon = {{headline->GetComponent<engine::RectTransform>(), textLeft - badgeRight},
                               {advertiser->GetComponent<engine::RectTransform>(), textLeft - left}};
    GameObject* stars = UiFactory::Element("NativeStars", view, {right - starsWidth / 2, top - 44}, {starsWidth, 24});
    auto* starElement = AddElement<NativeUIStar>(stars, elements);
    const std::string star = services::AdCreative::StarSprite();
    // Centres fall at -56, -28, 0, 28 and 56. Each star is a faint back with a fill over it, and
    // the element receives just the fills, in left-to-right order, so a part-filled star still
    // shows its whole outline.
    for (int i = 0; i < 5; ++i) {
        const Vector2 at{-56.0f + 28.0f * static_cast<float>(i), 0};
        UiFactory::Panel("StarBack" + std::to_string(i), stars, at, {24, 24}, {0.3f, 0.3f, 0.33f, 0.5f})->sprite = star;
        engine::Image* fill = UiFactory::Fill("Star" + std::to_string(i), stars, at, {24, 24}, Color::White(),
                                              engine::FillMethod::Horizontal);
        fill->sprite = star;
        starElement->stars.push_back(fill);
    }
    GameObject* choices = UiFactory::Panel("NativeAdChoices", view, {w / 2 - 14, h / 2 - 14}, {20, 20}, Color::White())
                              ->gameObject();
    AddElement<NativeUIAdChoice>(choices, elements);
    // Made after the icon because the two overlap: the badge reaches down to h/2 - 19, while the
    // icon's top edge is at h/2 - 14.
    UiFactory::Panel("NativeBadge", view, {-w / 2 + 18, h / 2 - 10}, {32, 18}, {0.95f, 0.75f, 0.1f, 1});
    Left(UiFactory::Label("txtNativeBadge", view, {-w / 2 + 24, h / 2 - 10}, {32, 18}, 13, "Ad"), kInk);

    // The 76 covers the icon row and a gap of 12; the 110 is kept for the body and the bottom row.
    // With h = 500 the picture is 300 high, from 160 down to -140.
    const float imageTop = top - 76, imageHeight = h - 76 - 110 - pad;
    GameObject* image = UiFactory::Panel("NativeImage", view, {0, imageTop - imageHeight / 2},
                                         {w - 2 * pad, imageHeight}, Color::White())
                            ->gameObject();
    AddElement<NativeUIImages>(image, elements);
    AddElement<NativeUIBody>(Left(UiFactory::FitLabel("NativeBody", view, {0, -h / 2 + 84}, {w - 2 * pad, 40}, 17, "",
                                                      {0.5f, 0.5f}, true), kInk)->gameObject(),
                             elements);
    // The button takes 40% of a narrow view and stops growing at 180, reached at w = 450. The
    // store gets what remains between price and button: at w = 300 the button is 120 wide and the
    // store 72.
    const float actionWidth = std::min(180.0f, 0.4f * w), actionLeft = right - actionWidth;
    const float priceWidth = 64, storeLeft = left + priceWidth + 8, storeRight = actionLeft - 8;
    AddElement<NativeUIPrice>(Left(UiFactory::FitLabel("NativePrice", view, Span(left, left + priceWidth, -h / 2 + 34),
                                                       {priceWidth, 30}, 18), kInk)->gameObject(),
                              elements);
    AddElement<NativeUIStore>(Left(UiFactory::FitLabel("NativeStore", view, Span(storeLeft, storeRight, -h / 2 + 34),
                                                       {storeRight - storeLeft, 30}, 18), kFaint)->gameObject(),
                              elements);
    engine::Button* action = UiFactory::Button("NativeAction", view, {right - actionWidth / 2, -h / 2 + 36},
                                               {actionWidth, 52}, kAction, "");
    AddElement<NativeUIActionToCall>(action->gameObject(), elements);

    // Added last, when the list holds every element made above.
    return view->AddComponentWith<NativeUIManager>([&](NativeUIManager& m) { m.elements = elements; });
}

BreakAdsUI* AdsUiBuilder::BreakAdsPopup(engine::Scene& scene) {
    GameObject* canvas = UiFactory::Canvas("BreakAdsCanvas", scene, 950);
    engine::Image* box = UiFactory::Panel("BreakAdsPopup", canvas, {0, 180}, {760, 110}, kBox);
    box->raycastTarget = false;
    // The panel and the label both lie under this group, so the notice lets presses through to the
    // screen behind it.
    auto* group = box->gameObject()->AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;
    engine::Text* label = UiFactory::Label("txtBreakAds", box->gameObject(), {0, 0}, {720, 90}, 32);
    box->gameObject()->SetActive(false);
    return canvas->AddComponentWith<BreakAdsUI>([&](BreakAdsUI& ui) {
        ui.cvg = group;
        ui.tmpNoti = label;
    });
}

void AdsUiBuilder::FollowSettingsPanels() {
    // A second call would add a second listener, and each panel change would then show or hide the
    // rectangle twice.
    static bool following = false;
    if (following) return;
    following = true;
    SettingPanel::shownChanged.AddListener([](SettingPanel& panel, bool shown) {
        // A panel without a holder is skipped both ways, so closing it does not hide a rectangle
        // that something else has on screen.
        if (!panel.mrecHolder) return;
        if (shown) CallAdsManager::ShowMRECApplovin(panel.mrecHolder, nullptr, "setting");
        else CallAdsManager::HideMRECApplovin();
    });
}

}  // namespace game
