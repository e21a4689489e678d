/*
 * Builds a full-screen ad out of UI elements and drives it frame by frame. Open hangs an overlay
 * on the layer, stores the content and then builds the widgets from it. From then on Update adds
 * real time to one clock, elapsed_, which decides the reward, the countdown text and whether
 * closing is allowed. Close raises onClosed at most once and does not itself take the overlay
 * down.
 */
#include "services/ads/FullScreenAdView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/ads/AdCreative.h"
#include "services/ads/AdUi.h"

namespace services {

namespace {
const engine::Color kBackdrop{0.03f, 0.03f, 0.05f, 0.97f};
const engine::Color kCard{0.12f, 0.12f, 0.15f, 1};
const engine::Color kText{0.95f, 0.95f, 0.95f, 1};
const engine::Color kDim{0.7f, 0.72f, 0.78f, 1};
const engine::Color kClose{0.25f, 0.25f, 0.3f, 0.95f};
}  // namespace

// Build reads content_, so it must be filled first. The callbacks are still empty on return: the
// caller sets them on the view it gets.
FullScreenAdView* FullScreenAdView::Open(engine::GameObject* layer, const Content& content) {
    engine::GameObject* root = AdUi::Fill("AdOverlay", layer);
    auto* view = root->AddComponentWith<FullScreenAdView>([&](FullScreenAdView& v) { v.content_ = content; });
    view->Build();
    return view;
}

void FullScreenAdView::Build() {
    // Layout in pixels of a 720-high screen, scaled to the real one.
    const float s = static_cast<float>(engine::Screen::height()) / 720.0f;
    const AdCreative c = AdCreative::For(content_.creative);
    auto* backdrop = gameObject()->AddComponent<engine::Image>();
    backdrop->color = kBackdrop;  // takes every press, so nothing beneath reacts

    const engine::Vector2 centre{0.5f, 0.5f}, topLeft{0, 1}, topRight{1, 1};
    // On a screen 1080 high s is 1.5, so the card is 1230 by 840 pixels, its centre 15 below the
    // screen's.
    engine::Image* card = AdUi::Picture("AdCard", gameObject(), centre, {0, -10 * s}, {820 * s, 560 * s}, kCard);
    // The picture is itself a button and raises the same onClicked as the action button below. The
    // callback is looked up at the press, so one set after Open still works.
    AdUi::Button("AdCreative", card->gameObject(), {0.5f, 1}, {0, -215 * s}, {780 * s, 400 * s}, engine::Color::White(),
                 "", 20 * s, [this] {
                     if (onClicked) onClicked();
                 })
        ->sprite = c.ImageSprite();
    AdUi::Label("txtAdHeadline", card->gameObject(), {0.5f, 0}, {-100 * s, 110 * s}, {560 * s, 50 * s}, 38 * s,
                c.headline, kText)
        ->alignment = engine::TextAlignment::MiddleLeft;
    AdUi::Label("txtAdBody", card->gameObject(), {0.5f, 0}, {-100 * s, 62 * s}, {560 * s, 40 * s}, 22 * s, c.body, kDim)
        ->alignment = engine::TextAlignment::MiddleLeft;
    AdUi::Button("btnAdAction", card->gameObject(), {1, 0}, {-120 * s, 85 * s}, {200 * s, 64 * s}, c.primary,
                 c.callToAction, 28 * s, [this] {
                     if (onClicked) onClicked();
                 }, c.ActionInk());

    AdUi::Label("txtAdNetwork", gameObject(), topLeft, {284 * s, -30 * s}, {520 * s, 36 * s}, 20 * s,
                "Test ad  |  " + content_.adSource + " via " + content_.network, kDim)
        ->alignment = engine::TextAlignment::MiddleLeft;
    countdown_ = AdUi::Label("txtAdCountdown", gameObject(), topRight, {-280 * s, -42 * s}, {320 * s, 40 * s}, 26 * s,
                             "", kText);
    countdown_->alignment = engine::TextAlignment::MiddleRight;
    const bool appOpen = content_.format == AdFormat::AppOpen;
    const engine::Vector2 closeSize = appOpen ? engine::Vector2{300 * s, 60 * s} : engine::Vector2{64 * s, 64 * s};
    // The offset is to the button's centre, so half its size is added to the margins of 24 and 12.
    // With s = 1 the 64-pixel square sits at (-56, -44).
    close_ = AdUi::Button("btnCloseAd", gameObject(), topRight, {-closeSize.x / 2 - 24 * s, -closeSize.y / 2 - 12 * s},
                          closeSize, kClose, appOpen ? "Continue to app  >" : "X", (appOpen ? 26 : 34) * s,
                          [this] { Close(); })
                 ->gameObject();
    // Sets the first countdown text and hides an interstitial's close button before the first
    // Update.
    Refresh();
}

void FullScreenAdView::Update() {
    // Once closed, the clock stops and no reward can be earned any more.
    if (closed_) return;
    elapsed_ += engine::Time::unscaledDeltaTime();
    if (content_.format == AdFormat::Rewarded && !earned_ && elapsed_ >= content_.rewardSeconds) {
        // Set before the callback, so the reward is raised once however many frames follow.
        earned_ = true;
        if (onRewardEarned) onRewardEarned();
    }
    Refresh();
}

void FullScreenAdView::Refresh() {
    // Rounds up, so the last second reads 1, not 0: of 5 seconds, 4.2 elapsed leaves 0.8 and shows
    // 1. The clamp keeps a late frame from going negative.
    auto left = [this](float total) { return static_cast<int>(std::ceil(std::max(0.0f, total - elapsed_))); };
    switch (content_.format) {
        case AdFormat::Interstitial: {
            // The opposite of the time test in canClose: the button appears exactly when Close
            // would accept it. Keep the two in step.
            const bool counting = elapsed_ < content_.skipSeconds;
            countdown_->text = counting ? "Close in " + std::to_string(left(content_.skipSeconds)) : "";
            close_->SetActive(!counting);
            break;
        }
        case AdFormat::Rewarded:
            countdown_->text =
                earned_ ? "Reward earned" : "Reward in " + std::to_string(left(content_.rewardSeconds)) + " s";
            break;
        default: countdown_->text = ""; break;
    }
}

bool FullScreenAdView::Close() {
    // Also refuses a second close.
    if (!canClose()) return false;
    // Set before the callback, so a handler that calls Close again gets false instead of a second
    // onClosed.
    closed_ = true;
    if (onClosed) onClosed();
    return true;
}

}  // namespace services
