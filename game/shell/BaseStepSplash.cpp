/*
 * Takes one onboarding panel from hidden to shown and back. Start waits for the ad service,
 * requests the first native view and hides the panel unless it was already entered. Enter makes it
 * visible, places its layout, starts its ad and picks its button; Complete hides it and passes
 * control to GameSplash. Native views are used in order: indexNative is the next one to show,
 * requested ahead of time, while currentNativeUIManager is the one last taken up.
 */
#include "game/shell/BaseStepSplash.h"

#include "engine/core/GameObject.h"
#include "engine/data/LocalizationSettings.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"
#include "game/ads/AdmobMediation.h"
#include "game/ads/AdsManager.h"
#include "game/ads/CallAdsManager.h"
#include "game/ads/MRECObject.h"
#include "game/ads/NativeUIManager.h"
#include "game/analytics/SplashRemoteConfig.h"
#include "game/common/GameLog.h"
#include "game/shell/GameSplash.h"

namespace game {

const SplashCustomConfigValue& BaseStepSplash::Splash() {
    // Static, so the returned reference stays valid when there is no configuration; callers then
    // read the default values.
    static const SplashCustomConfigValue kNone;
    const auto& value = SplashRemoteConfig::CustomConfigValue;
    return value ? *value : kNone;
}

void BaseStepSplash::TakeShownFocus(engine::GameObject* target) {
    engine::UISystem* ui = engine::UISystem::Current();
    auto* s = target ? target->GetComponent<engine::Selectable>() : nullptr;
    if (ui && s && ui->focus().visible()) ui->focus().Focus(s);
}

void BaseStepSplash::Start() { StartCoroutine(InitNA()); }

engine::Routine BaseStepSplash::InitNA() {
    co_await engine::WaitUntil([] { return AdmobMediation::IsInitComplete.load(); });
    if (Config().adsType == AdFormatType::Native) LoadNative();
    // A step entered before the ad service was up stays on screen.
    if (!entered_) gameObject()->SetActive(false);
}

void BaseStepSplash::Enter() {
    entered_ = true;
    if (canvasGroup) {
        canvasGroup->alpha = 1;
        canvasGroup->interactable = true;
        canvasGroup->blocksRaycasts = true;
    }
    gameObject()->SetActive(true);
    LayOutBesideAd();
    ShowAds();
    GetCurrentButton();
}

std::string BaseStepSplash::StepText(const std::string& key, const std::string& english) const {
    return textTable.empty() ? english : engine::LocalizationSettings::GetLocalizedString(textTable, key);
}

bool BaseStepSplash::ShowsAd() const {
    switch (Config().adsType) {
        case AdFormatType::MREC: return mrecObject && AdsManager::MrecOn();
        case AdFormatType::Native: return !nativeUIManagers.empty() && AdsManager::IsNativeAble();
        default: return false;
    }
}

void BaseStepSplash::LayOutBesideAd() {
    // Home positions are taken once, at the first layout, so entering again starts from them and
    // does not add the shift twice. A null entry still gets a slot because the loop below pairs
    // both lists by index; besideAd must not grow after this.
    if (besideAdHome_.empty())
        for (engine::RectTransform* rt : besideAd) besideAdHome_.push_back(rt ? rt->anchoredPosition() : engine::Vector2{});
    const engine::Vector2 shift = ShowsAd() ? engine::Vector2{} : shiftWithoutAd;
    for (std::size_t i = 0; i < besideAd.size(); ++i)
        if (besideAd[i]) besideAd[i]->SetAnchoredPosition(besideAdHome_[i] + shift);
}

void BaseStepSplash::ShowAds() {
    switch (Config().adsType) {
        case AdFormatType::MREC: ShowMrec(); break;
        case AdFormatType::Native:
            ShowCurrentNative();
            if (mrecObject) mrecObject->gameObject()->SetActive(false);
            break;
        default: break;
    }
}

void BaseStepSplash::RefreshAds() {
    if (Config().adsType == AdFormatType::Native) ShowCurrentNative();
    else ShowMrec();
}

void BaseStepSplash::ShowMrec() {
    if (!mrecObject) return;
    mrecObject->gameObject()->SetActive(true);
    mrecObject->ShowMREC(engine::Camera::main(), false);
}

void BaseStepSplash::LoadNative() {
    // LoadNextNative steps the index past the last view, so an index equal to the view count is
    // normal here and means nothing is left to request.
    if (indexNative < 0 || indexNative >= static_cast<int>(nativeUIManagers.size())) return;
    nativeUIManagers[indexNative]->Request(nativePosition + "_" + std::to_string(indexNative));
}

void BaseStepSplash::ShowCurrentNative() { StartCoroutine(ShowCurrentNativeIE()); }

// With two views, the first call shows view 0 and requests view 1, the second finishes view 0 and
// shows view 1, and the third finds the index at 2 and takes the branch for used-up views.
engine::Routine BaseStepSplash::ShowCurrentNativeIE() {
    // Every view used: the one on screen stays, and the last one comes back when something (the
    // intro's full-screen ad) took it off the screen.
    if (indexNative < 0 || indexNative >= static_cast<int>(nativeUIManagers.size())) {
        NativeUIManager* last = currentNativeUIManager;
        if (!last || last->ShowingUI()) co_return;
        last->Request(nativePosition + "_" + std::to_string(nativeUIManagers.size() - 1));
        co_await engine::WaitUntil([last] { return last->IsReady(); });
        last->Show();
        co_return;
    }
    FinishCurrentNative();
    NativeUIManager* view = nativeUIManagers[indexNative];
    // Set before the wait, so a Complete during it finishes this view rather than the one before.
    currentNativeUIManager = view;
    co_await engine::WaitUntil([view] { return view->IsReady(); });
    GameLog::Log("Show Native : " + nativePosition + "_" + std::to_string(indexNative));
    view->Show();
    // The index moves on only after the view is shown, so the following view, if there is one,
    // loads while this one is on screen.
    LoadNextNative();
}

void BaseStepSplash::LoadNextNative() {
    ++indexNative;
    LoadNative();
}

void BaseStepSplash::FinishCurrentNative() {
    if (currentNativeUIManager) currentNativeUIManager->FinishNative(true, {});
}

ButtonCustom* BaseStepSplash::FindButton() const {
    const SplashBaseConfig& c = Config();
    for (ButtonCustom* b : buttons)
        if (b && b->type == c.buttonType && b->pos == c.buttonPos) return b;
    return nullptr;
}

void BaseStepSplash::GetCurrentButton() { currentButton = FindButton(); }

void BaseStepSplash::Complete() {
    if (canvasGroup) canvasGroup->alpha = 0;
    gameObject()->SetActive(false);
    // The MREC goes before NextStep, which may enter the next panel and show that panel's own
    // MREC; hiding it afterwards would take the new one down.
    CallAdsManager::HideMRECApplovin();
    GameSplash::Instance()->NextStep();
    if (Config().adsType == AdFormatType::Native) FinishCurrentNative();
}

}  // namespace game
