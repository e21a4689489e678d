/*
 * Draws a banner or medium rectangle as a frame that stays and a content object that each new ad
 * replaces. Create leaves the view hidden, ShowAd builds the content, and SetVisible records the
 * wish that decides, together with the content, whether the frame is active. Sizes are kept in
 * density-independent units and turned into pixels when a method runs, so a changed window or a
 * Resize needs the view placed again, and the content keeps its old layout until the next ShowAd.
 */
#include "services/ads/AdBannerView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/ads/AdCreative.h"
#include "services/ads/AdScreen.h"
#include "services/ads/AdUi.h"

namespace services {

namespace {
const engine::Color kFrame{0.97f, 0.97f, 0.97f, 1};
const engine::Color kInk{0.1f, 0.1f, 0.12f, 1};
const engine::Color kFaint{0.4f, 0.4f, 0.45f, 1};
const engine::Color kBadge{0.95f, 0.75f, 0.1f, 1};
const engine::Color kTagPlate{1, 1, 1, 0.85f};
}  // namespace

AdBannerView* AdBannerView::Create(engine::GameObject* layer, AdFormat format, engine::Vector2 sizeDp) {
    engine::GameObject* g = AdUi::Element(format == AdFormat::Mrec ? "AdMrec" : "AdBanner", layer, {0.5f, 0}, {0, 0},
                                          {0, 0});
    auto* view = g->AddComponentWith<AdBannerView>([&](AdBannerView& v) {
        v.format_ = format;
        v.sizeDp_ = sizeDp;
    });
    auto* frame = g->AddComponent<engine::Image>();
    frame->color = kFrame;
    g->AddComponent<engine::Button>()->onClick.AddListener([view] {
        // The handler is looked up at the press, so onClicked may be set or replaced after Create.
        // Without an ad or a handler the press does nothing.
        if (view->content_ && view->onClicked) view->onClicked();
    });
    view->ApplySize();
    g->SetActive(false);
    return view;
}

void AdBannerView::ApplySize() {
    const float d = AdScreen::Density();
    GetComponent<engine::RectTransform>()->sizeDelta = {sizeDp_.x * d, sizeDp_.y * d};
}

void AdBannerView::Resize(engine::Vector2 sizeDp) {
    sizeDp_ = sizeDp;
    ApplySize();
}

void AdBannerView::PlaceBottomCentre() {
    auto* rt = GetComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0.5f, 0};
    // The position is that of the view's centre, so half the height puts the lower edge on the
    // screen's bottom: 50 units at density 1.5 are 75 pixels, centred 37.5 above it.
    rt->SetAnchoredPosition({0, sizeDp_.y * AdScreen::Density() / 2});
}

void AdBannerView::PlaceTopLeft(engine::Vector2 pointDp) {
    const float d = AdScreen::Density();
    auto* rt = GetComponent<engine::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 1};
    // Half the size moves from the corner to the centre, and y is negated because it grows upwards
    // from the top anchor. At density 1, a 320 x 50 view at (10, 20) lands at (170, -45).
    rt->SetAnchoredPosition({(pointDp.x + sizeDp_.x / 2) * d, -(pointDp.y + sizeDp_.y / 2) * d});
}

void AdBannerView::ShowAd(int creative, const std::string& network) {
    if (content_) engine::GameObject::Destroy(content_);
    const float d = AdScreen::Density();
    const AdCreative c = AdCreative::For(creative);
    content_ = AdUi::Fill("AdContent", gameObject(), 2 * d);
    // The content is inset by 2 units on each side, hence 4 off both dimensions: 320 x 50 at
    // density 1 leaves 316 x 46. This must follow the inset given to Fill.
    const engine::Vector2 size{sizeDp_.x * d - 4 * d, sizeDp_.y * d - 4 * d};
    if (format_ == AdFormat::Mrec) {
        // The rectangle is laid out in fractions of its height: the picture takes the top 60%,
        // then the headline spans 37% to 25% from the bottom, the body 25% to 15% and the button
        // 14% to 2%.
        AdUi::Picture("AdImage", content_, {0.5f, 1}, {0, -size.y * 0.3f}, {size.x, size.y * 0.6f}, engine::Color::White(),
                      c.ImageSprite());
        AdUi::Label("txtAdHeadline", content_, {0.5f, 0}, {0, size.y * 0.31f}, {size.x, size.y * 0.12f}, 20 * d,
                    c.headline, kInk);
        AdUi::Label("txtAdBody", content_, {0.5f, 0}, {0, size.y * 0.2f}, {size.x, size.y * 0.1f}, 12 * d, c.body, kFaint);
        AdUi::Picture("AdAction", content_, {0.5f, 0}, {0, size.y * 0.08f}, {size.x * 0.5f, size.y * 0.12f}, c.primary);
        AdUi::Label("txtAdAction", content_, {0.5f, 0}, {0, size.y * 0.08f}, {size.x * 0.5f, size.y * 0.12f}, 16 * d,
                    c.callToAction, c.ActionInk());
    } else {
        // The banner is laid out in multiples of its height: the picture covers 0 to 2.4h from the
        // left, the text starts at 2.6h, and the button ends 0.2h before the right edge.
        const float h = size.y;
        AdUi::Picture("AdImage", content_, {0, 0.5f}, {h * 1.2f, 0}, {h * 2.4f, h}, engine::Color::White(),
                      c.BannerSprite());
        AdUi::Label("txtAdHeadline", content_, {0, 0.5f}, {h * 2.6f + h * 3, h * 0.12f}, {h * 6, h * 0.6f}, h * 0.5f,
                    c.headline, kInk)
            ->alignment = engine::TextAlignment::MiddleLeft;
        AdUi::Label("txtAdBody", content_, {0, 0.5f}, {h * 2.6f + h * 3, -h * 0.3f}, {h * 6, h * 0.3f}, h * 0.26f,
                    c.advertiser, kFaint)
            ->alignment = engine::TextAlignment::MiddleLeft;
        AdUi::Picture("AdAction", content_, {1, 0.5f}, {-h * 1.5f, 0}, {h * 2.6f, h * 0.72f}, c.primary);
        AdUi::Label("txtAdAction", content_, {1, 0.5f}, {-h * 1.5f, 0}, {h * 2.6f, h * 0.72f}, h * 0.36f,
                    c.callToAction, c.ActionInk());
    }
    AdUi::Picture("AdBadge", content_, {0, 1}, {11 * d, -7 * d}, {22 * d, 14 * d}, kBadge);
    AdUi::Label("txtAdBadge", content_, {0, 1}, {11 * d, -7 * d}, {22 * d, 14 * d}, 10 * d, "Ad", kInk);
    // The network's tag on a plate of its own, so it reads over the creative's picture; on a banner
    // it sits left of the action button, clear of it.
    const engine::Vector2 tagSize{150 * d, 16 * d};
    const bool mrec = format_ == AdFormat::Mrec;
    const engine::Vector2 tagAnchor = mrec ? engine::Vector2{1, 1} : engine::Vector2{1, 0.5f};
    // On a banner, 2.8h from the right is the button's left edge; a gap of 8 units and half the
    // tag's width follow. With h = 46 and density 1 the centre is at -211.8.
    const engine::Vector2 tagAt = mrec ? engine::Vector2{-tagSize.x / 2 - 2 * d, -tagSize.y / 2 - 2 * d}
                                       : engine::Vector2{-size.y * 2.8f - 8 * d - tagSize.x / 2, 0};
    AdUi::Picture("AdNetworkPlate", content_, tagAnchor, tagAt, tagSize, kTagPlate);
    AdUi::Label("txtAdNetwork", content_, tagAnchor, tagAt, tagSize, 11 * d, "Test ad | " + network, kFaint);
    // Applies the stored wish now that there is content: an ad that arrives while the view is
    // hidden stays hidden until SetVisible(true).
    SetVisible(wanted_);
}

void AdBannerView::SetVisible(bool visible) {
    wanted_ = visible;
    gameObject()->SetActive(wanted_ && content_);
}

bool AdBannerView::visible() const { return gameObject()->activeSelf(); }

}  // namespace services
