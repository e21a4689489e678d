/*
 * Handles the two ads that sit on the screen as views, the banner and the medium rectangle. Each
 * view is created when first needed, wired by WireView, then loaded, hidden, shown again or
 * destroyed on request. Hiding keeps the view, so the next show reveals it without a new request;
 * destroying drops it, so the next show starts from scratch. SDK callbacks reach the adapter
 * through PostTo, as the full-screen formats' do, and pick the fields of one view or the other by
 * a flag.
 */
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/data/NumberFormat.h"
#include "game/ads/AdmobMediation.h"
#include "game/ads/AdsManager.h"
#include "game/common/Brask_Event.h"
#include "game/analytics/FirebaseEvent.h"
#include "game/common/GameLog.h"
#include "services/ads/AdScreen.h"

namespace game {

namespace {
constexpr const char* kMediation = "admob_sdk";
// Width and height in density-independent units; dividing pixels by the screen density gives the
// same units.
const engine::Vector2 kMrecDp{300, 250};

int MillisSince(float start) { return static_cast<int>((engine::Time::realtimeSinceStartup() - start) * 1000); }
}  // namespace

// In pixels, for laying out the game around the ad: at density 2 it is 600 by 500.
engine::Vector2 AdmobMediation::MrecSize() { return kMrecDp * services::AdScreen::Density(); }

// The top-left corner of a rectangle centred on the point, in units from the screen's top left.
engine::Vector2 AdmobMediation::MrecTopLeftDp(engine::Vector2 p) {
    // The point counts pixels up from the bottom, the SDK counts units down from the top, so y is
    // flipped before scaling. With density 2 and a screen 2000 pixels high, (540, 400) gives x =
    // 270 - 150 = 120 and y = 800 - 125 = 675.
    const float d = services::AdScreen::Density();
    return {p.x / d - kMrecDp.x / 2, (static_cast<float>(engine::Screen::height()) - p.y) / d - kMrecDp.y / 2};
}

// Gives a new view its handlers. They capture the flag and not the view, and look the view up
// again on the main thread: it may have been destroyed meanwhile, and then the source name is
// reported as empty.
void AdmobMediation::WireView(services::MobileAdsBannerView& view, bool mrec) {
    services::MobileAdsBannerView::Handlers h;
    auto link = link_;
    h.onLoaded = [link, mrec] {
        PostTo(link, [mrec](AdmobMediation& self) {
            auto& view = mrec ? self.mrec_ : self.banner_;
            // A view hidden before its ad came stays hidden.
            if (mrec) {
                // UpdateMrecPos moves the view only once this is set.
                self.isLoadedMrec = true;
                self.mrec_LoadTime = MillisSince(self.mrec_StartLoadTime);
            } else {
                self.isLoadedBanner = true;
                self.bn_LoadTime = MillisSince(self.bn_StartLoadTime);
            }
            const std::string& id = mrec ? self.idMrec : self.idBN;
            (mrec ? Brask_Event::Admob::MREC : Brask_Event::Admob::BN).OnLoaded.Invoke(id);
            FirebaseEvent::LogEventAdRequest(mrec ? "MREC" : "BANNER", kMediation, view ? view->adSourceName() : "", id,
                                             true, mrec ? self.mrec_LoadTime : self.bn_LoadTime);
        });
    };
    h.onLoadFailed = [link, mrec](const services::AdError& e) {
        PostTo(link, [mrec, e](AdmobMediation& self) {
            GameLog::Log(std::string(mrec ? "[MREC Admob] " : "[BN Admob] ") + "Failed to load: " + e.message);
            const std::string& id = mrec ? self.idMrec : self.idBN;
            (mrec ? Brask_Event::Admob::MREC : Brask_Event::Admob::BN).OnLoadFailed.Invoke(id);
            FirebaseEvent::LogEventAdRequest(mrec ? "MREC" : "BANNER", kMediation, "", id, false,
                                             MillisSince(mrec ? self.mrec_StartLoadTime : self.bn_StartLoadTime));
        });
    };
    h.onPaid = [link, mrec](const services::AdValue& v) {
        PostTo(link, [mrec, v](AdmobMediation& self) {
            auto& view = mrec ? self.mrec_ : self.banner_;
            const float usd = static_cast<float>(v.valueMicros) / 1000000.0f;
            (mrec ? Brask_Event::Admob::MREC : Brask_Event::Admob::BN).OnPaid.Invoke(mrec ? self.idMrec : self.idBN);
            // Views have no stored last position as the full-screen formats do, so the current
            // screen name stands for the place.
            FirebaseEvent::LogEventAdImpression(mrec ? "MREC" : "BANNER", kMediation, view ? view->adSourceName() : "",
                                                mrec ? self.idMrec : self.idBN, AdsManager::ScreenName, true, usd,
                                                v.currencyCode);
        });
    };
    h.onClicked = [link, mrec] {
        PostTo(link, [mrec](AdmobMediation& self) {
            auto& view = mrec ? self.mrec_ : self.banner_;
            FirebaseEvent::LogEventAdClick(mrec ? "MREC" : "BANNER", kMediation, view ? view->adSourceName() : "",
                                           mrec ? self.idMrec : self.idBN, AdsManager::ScreenName);
        });
    };
    view.SetHandlers(std::move(h));
}

// --- banner

void AdmobMediation::InitializeBanner() {
    if (idBN.empty() || isInitBN) return;
    isInitBN = true;
    if (!banner_) CreateBannerView();  // one shown before the start stays
    // Without auto-show the view exists but has requested nothing; its first ad is loaded by
    // ShowBanner.
    if (BN_IsAutoShow) ShowBanner();
}

// Wires the view before anyone can call LoadAd on it, so the first answer finds its handlers in
// place.
void AdmobMediation::CreateBannerView() {
    GameLog::Log("[BN Admob] Creating banner view");
    banner_ = sdk_.CreateAdaptiveBanner(idBN);
    WireView(*banner_, false);
}

// A hidden banner is revealed as it is. Otherwise the view is created if need be and an ad is
// requested, so calling this again while the banner is visible asks for another ad.
void AdmobMediation::ShowBanner() {
    if (idBN.empty() || !AdsManager::AdsEnabled()) return;
    if (isHidingBanner && banner_) {
        banner_->Show();
        isHidingBanner = false;
        return;
    }
    if (!banner_) CreateBannerView();
    GameLog::Log("[BN Admob] Loading banner ad.");
    isHidingBanner = false;
    banner_->LoadAd();
    // Setting this after LoadAd is early enough: the answer is handled from the main-thread queue,
    // which cannot run before this method returns.
    bn_StartLoadTime = engine::Time::realtimeSinceStartup();
    Brask_Event::Admob::BN.OnRequest.Invoke(idBN);
}

// Also before its ad has come: it must not appear after its screen has gone.
void AdmobMediation::HideBanner() {
    if (!banner_) return;
    GameLog::Log("[BN Admob] Hide banner view.");
    isHidingBanner = true;
    banner_->Hide();
}

void AdmobMediation::DestroyBanner() {
    // Cleared even without a view. A hiding flag left over would describe a view that is gone.
    isLoadedBanner = isHidingBanner = false;
    if (!banner_) return;
    GameLog::Log("[BN Admob] Destroying banner view.");
    banner_->Destroy();
    // The initialised flag stays set, and ShowBanner creates a fresh view when it finds none.
    banner_.reset();
}

// --- medium rectangle

void AdmobMediation::InitializeMrec() {
    if (idMrec.empty() || isInitMrec) return;
    // No view is made yet: it needs a position, which comes with the first ShowMrec.
    isInitMrec = true;
    isLoadedMrec = isHidingMrec = false;
}

void AdmobMediation::ShowMrec(engine::Vector2 screenPoint) {
    if (idMrec.empty() || !AdsManager::AdsEnabled()) return;
    // Revealing the kept view spares a request and raises no OnRequest event.
    if (isHidingMrec && mrec_) {
        mrec_->Show();
        isHidingMrec = false;
        // Another screen may show it somewhere else than the last one did.
        UpdateMrecPos(screenPoint);
        return;
    }
    if (!mrec_) {
        const engine::Vector2 at = MrecTopLeftDp(screenPoint);
        GameLog::Log(engine::Format("[MREC] Create MRec at pos: {0}, {1}", at.x, at.y));
        // The position is passed at creation because UpdateMrecPos has no effect before an ad has
        // loaded.
        mrec_ = sdk_.CreateMediumRectangle(idMrec, at);
        WireView(*mrec_, true);
    }
    GameLog::Log("[MREC Admob] Loading mrec ad.");
    isHidingMrec = false;
    mrec_->LoadAd();
    mrec_StartLoadTime = engine::Time::realtimeSinceStartup();
    Brask_Event::Admob::MREC.OnRequest.Invoke(idMrec);
}

void AdmobMediation::UpdateMrecPos(engine::Vector2 screenPoint) {
    if (!isLoadedMrec || !mrec_) return;
    const engine::Vector2 at = MrecTopLeftDp(screenPoint);
    GameLog::Log(engine::Format("[MREC Admob] update pos to {0}, {1}", at.x, at.y));
    mrec_->SetPosition(at);
}

void AdmobMediation::HideMrec() {
    if (!mrec_) return;
    GameLog::Log("[MREC Admob] Hide mrec view.");
    // Remembered so that the next ShowMrec takes the short path that reveals this view.
    isHidingMrec = true;
    mrec_->Hide();
}

void AdmobMediation::DestroyMrec() {
    // Resetting the loaded flag also stops position updates until a new view has received its ad.
    isLoadedMrec = isHidingMrec = false;
    if (!mrec_) return;
    GameLog::Log("[MREC Admob] Destroying mrec view.");
    mrec_->Destroy();
    mrec_.reset();
}

}  // namespace game
