/*
 * Loads one native ad at a time for a placement, shows it through the view's elements and replaces
 * it on a timer. Requests step through the high, medium and all-price ids as each fails, then
 * pause before starting again. Load results and payments are queued through AdsManager and reach
 * the view by a weak-style reference that is checked before use. Update displays a loaded ad and
 * counts down to the next request, while finishing and the pause run as coroutines outside the
 * view.
 */
#include "game/ads/NativeUIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/NumberFormat.h"
#include "game/ads/AdsManager.h"
#include "game/common/Brask_Event.h"
#include "game/ads/NativeUIBase.h"
#include "game/analytics/FirebaseEvent.h"
#include "game/common/Brask_SETUP.h"
#include "game/common/DDOL.h"
#include "game/common/GameLog.h"
#include "services/ads/AdNetworks.h"
#include "services/ads/MobileAds.h"

namespace game {

namespace {

constexpr const char* kMediation = "admob_sdk";

float Now() { return engine::Time::realtimeSinceStartup(); }

// These run on the persistent root, so they go on while the view is hidden.
engine::Routine AfterFailedWaterfall(engine::Ref<NativeUIManager> view) {
    for (float waited = 0; waited < NativeUIManager::kFailedWaterfallPause; waited += engine::Time::deltaTime()) {
        // Fetched anew after each frame, because the view may have been destroyed while the
        // coroutine slept.
        NativeUIManager* v = view.get();
        if (!v || !v->_isWaitingWhenRequestFail) co_return;  // finished meanwhile
        v->_watingWhenRequestFailTimer = waited;
        co_await engine::NextFrame();
    }
    if (NativeUIManager* v = view.get(); v && v->_isWaitingWhenRequestFail) v->EndWait();
}

// Waits for a pending load to report back. If the view is destroyed first the wait ends and
// onComplete still runs, so the callback must check the view for itself.
engine::Routine WhenNoRequest(engine::Ref<NativeUIManager> view, std::function<void()> onComplete) {
    while (NativeUIManager* v = view.get()) {
        if (!v->Requesting()) break;
        co_await engine::NextFrame();
    }
    if (NativeUIManager* v = view.get()) v->_callFinish = false;
    if (onComplete) onComplete();
}

}  // namespace

void NativeUIManager::Awake() { SetShowingUI(false); }

void NativeUIManager::OnDestroy() { DestroyAd(); }

void NativeUIManager::SetShowingUI(bool on) {
    _isShowingUI = on;
    gameObject()->SetActive(on);
}

void NativeUIManager::Configure(const std::string& placement) {
    // Set even when the lookup below fails, so Request configures the view just once and ignores
    // the placement passed to later calls.
    _isInitStats = true;
    pos = placement;
    auto [ids, place] = AdsManager::GetNativeInfo(placement);
    if (!ids || !place) {
        GameLog::Log("[NA Admob] cannot get ID or Configs at: " + placement);
        // Makes both RequestAd and Show return false from now on.
        _isAble = false;
        return;
    }
    _isAble = place->isEnable && AdsManager::IsNativeAble();
    useAllPrice = ids->isUseAllPrice;
    hiId = ids->idHighPrice;
    meId = ids->idMediumPrice;
    allId = ids->idAllPrice;
    // Test mode puts the same test unit in all three steps, so the order of requests is unchanged.
    if (!Brask_SETUP::IsNull() && Brask_SETUP::Instance()->useAdmobTestID)
        hiId = meId = allId = services::AdNetworks::Current().settings().mobileAdsTestUnits.native;
    _currentId = allId;
    reloadTime = static_cast<float>(place->reloadTime);
    // A reloadTime of 0 or less keeps an ad up with no timed replacement.
    isAutoReload = reloadTime > 0;
    refreshTimer = 0;
    refreshFlag = false;
    _isWaitingWhenRequestFail = false;
    _watingWhenRequestFailTimer = 0;
    _currentRequestOrder = 0;
    // The last step allowed: 0 gives a single try with allId, 2 gives hiId, meId and allId in
    // turn.
    _maxRequestOrder = useAllPrice ? 0 : 2;
}

bool NativeUIManager::Request(const std::string& placement) {
    if (!_isInitStats) Configure(placement);
    return RequestAd();
}

// True only when a load was started; the outcome comes later through OnLoaded or OnFailed.
bool NativeUIManager::RequestAd() {
    if (!_isAble) return false;
    // Done before the check below, so the current ad is dropped even when the request is then
    // refused because one is pending or the pause is running.
    DestroyAd();
    if (_isRequesting || _isWaitingWhenRequestFail) return false;
    native_StartLoadTime = Now();
    _isRequesting = true;
    // Step 0 uses hiId, step 1 meId and step 2 allId, unless useAllPrice selects allId at once.
    _currentId = useAllPrice || _currentRequestOrder >= 2 ? allId : _currentRequestOrder == 1 ? meId : hiId;
    GameLog::Log("[NA Admob] Start request: " + _currentId);
    engine::Ref<NativeUIManager> self(this);
    services::AdNetworks::Current().mobileAds().LoadNative(
        _currentId, [self](std::shared_ptr<services::MobileAdsNativeAd> ad, std::optional<services::AdError> error) {
            // The callback keeps a reference to the view, not a bare pointer, and the view is
            // looked up only when the queued task runs.
            AdsManager::AdsEnqueueCallback([self, ad, error] {
                NativeUIManager* view = self.get();
                if (!view) return;
                if (ad) view->OnLoaded(ad);
                else view->OnFailed(error ? error->code : 0, error ? error->message : "");
            });
        });
    Brask_Event::Admob::NA.OnRequest.Invoke(_currentId);
    return true;
}

void NativeUIManager::OnLoaded(std::shared_ptr<services::MobileAdsNativeAd> ad) {
    GameLog::Log("[NA Admob] Loaded: " + _currentId);
    _isRequesting = false;
    _isLoaded = true;
    // The next request starts again from the first price step.
    _currentRequestOrder = 0;
    ad_ = std::move(ad);
    engine::Ref<NativeUIManager> self(this);
    services::MobileAdsNativeAd::Handlers h;
    h.onPaid = [self](const services::AdValue& v) {
        AdsManager::AdsEnqueueCallback([self, v] {
            NativeUIManager* view = self.get();
            if (!view) return;
            // The value comes in millionths of a currency unit: 2500 becomes 0.0025.
            const float usd = static_cast<float>(v.valueMicros) / 1000000.0f;
            FirebaseEvent::LogEventAdImpression("NATIVE", kMediation, "Admob", view->_currentId, view->pos, true, usd,
                                                v.currencyCode);
            GameLog::Log(engine::Format("[NA Admob] Paid Event: {0}$", usd));
            Brask_Event::Admob::NA.OnPaid.Invoke(view->_currentId);
        });
    };
    ad_->SetHandlers(std::move(h));
    native_LoadTime = static_cast<int>((Now() - native_StartLoadTime) * 1000);
    Brask_Event::Admob::NA.OnLoaded.Invoke(_currentId);
    FirebaseEvent::LogEventAdRequest("NATIVE", kMediation, "", _currentId, true, native_LoadTime);
}

void NativeUIManager::OnFailed(int code, const std::string& message) {
    native_LoadTime = static_cast<int>((Now() - native_StartLoadTime) * 1000);
    Brask_Event::Admob::NA.OnLoadFailed.Invoke(_currentId);
    GameLog::Log(engine::Format("[NA Admob] Load fail id: {0} with Error: {1}", _currentId,
                                message + " (" + std::to_string(code) + ")"));
    // Must be cleared before the RequestAd below, which refuses to run while a load is pending.
    _isRequesting = false;
    FirebaseEvent::LogEventAdRequest("NATIVE", kMediation, "Admob", _currentId, false, native_LoadTime);
    // A view being finished doesn't go on to the next price step.
    if (_callFinish || _isWaitingWhenRequestFail) return;
    // With a maximum of 2, a failed hiId gives 1 and tries meId, a failed meId gives 2 and tries
    // allId, and a failed allId gives 3 and starts the pause. With a maximum of 0 the first
    // failure starts it.
    if (++_currentRequestOrder <= _maxRequestOrder) {
        RequestAd();
        return;
    }
    _currentId = allId;
    _currentRequestOrder = 0;
    _isWaitingWhenRequestFail = true;
    _watingWhenRequestFailTimer = 0;
    GameLog::Log("[NA Admob] Delay reload 30s");
    DDOL::Instance()->StartCoroutine(AfterFailedWaterfall(engine::Ref<NativeUIManager>(this)));
}

// The flag has to go first, since RequestAd refuses while it is set. The price step is already
// back at 0, so the whole sequence starts over.
void NativeUIManager::EndWait() {
    _isWaitingWhenRequestFail = false;
    _watingWhenRequestFailTimer = 0;
    RequestAd();
}

// True only if a loaded ad was put up by this call. With none loaded it asks for one and returns
// false; Update can display that ad later if the view is showing.
bool NativeUIManager::Show() {
    if (!_isAble || _isShowingAd) return false;
    if (!_isLoaded) {
        RequestAd();
        return false;
    }
    refreshTimer = reloadTime;
    refreshFlag = isAutoReload;
    ShowAdToUI();
    return true;
}

void NativeUIManager::ShowAdToUI() {
    if (!ad_) {
        SetShowingUI(false);
        return;
    }
    GameLog::Log("[NA Admob] Show Ad To UI");
    // The object is made active before the elements are filled.
    if (!gameObject()->activeSelf()) SetShowingUI(true);
    _isShowingAd = true;
    for (NativeUIBase* e : elements)
        if (e) e->Setup(*ad_, *this);
}

void NativeUIManager::Update() {
    // The countdown stands still during the pause after failed loads and while the view is hidden.
    if (_isWaitingWhenRequestFail || !_isShowingUI) return;
    if (isAutoReload && refreshFlag) {
        refreshTimer -= engine::Time::deltaTime();
        if (refreshTimer <= 0) {
            // Cleared so that one expiry makes one request, not one per frame; it is set again
            // when the next ad is displayed.
            refreshFlag = false;
            RequestAd();  // drops the ad shown: the elements show their defaults until the next one
        }
    }
    // Picks up an ad that arrived after the last one was dropped, and starts a full reloadTime for
    // it.
    if (_isLoaded && !_isShowingAd) {
        ShowAdToUI();
        refreshTimer = reloadTime;
        refreshFlag = isAutoReload;
        GameLog::Log("[NA Admob] Displayed Refresh Native");
    }
}

// Can be called with no ad held; the flags and the elements' defaults are then simply set again.
void NativeUIManager::DestroyAd() {
    if (ad_) ad_->Destroy();
    ad_.reset();
    _isLoaded = false;
    _isShowingAd = false;
    for (NativeUIBase* e : elements)
        if (e) e->SetDefaultWhenDestroy(*this);
}

void NativeUIManager::FinishNative(bool deactiveUI, std::function<void()> onComplete) {
    _currentId = allId;
    // Stays set until WhenNoRequest sees no pending load, so a failure arriving meanwhile doesn't
    // start another request.
    _callFinish = true;
    refreshFlag = false;
    refreshTimer = 0;
    _currentRequestOrder = 0;
    // Also stops the pause coroutine, which checks this flag each frame and leaves without
    // requesting.
    _isWaitingWhenRequestFail = false;
    _watingWhenRequestFailTimer = 0;
    if (deactiveUI) SetShowingUI(false);
    DestroyAd();
    DDOL::Instance()->StartCoroutine(WhenNoRequest(engine::Ref<NativeUIManager>(this), std::move(onComplete)));
}

// Goes through FinishNative because RequestAd would be refused while a load is pending; the new
// request is made once that load has reported. The view stays visible with its defaults.
void NativeUIManager::RefreshAd() {
    engine::Ref<NativeUIManager> self(this);
    FinishNative(false, [self] {
        if (NativeUIManager* view = self.get()) view->RequestAd();
    });
}

}  // namespace game
