/*
 * Carries the player from the loading screen to the menu. Start runs two routines side by side:
 * LoadingNative puts up the loading ad, and MainSequence waits on the remote configuration, fills
 * the bar for loadDuration seconds and then enters the first step or goes straight to
 * CompleteAllStep. From there the steps drive the flow, each calling NextStep when it completes,
 * until the list runs out. CompleteAllStep is the common exit and acts once.
 */
#include "game/shell/GameSplash.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/ads/AdmobMediation.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AppOpenCaller.h"
#include "game/ads/CallAdsManager.h"
#include "game/ads/NativeUIManager.h"
#include "game/analytics/RemoteConfig.h"
#include "game/analytics/SplashRemoteConfig.h"
#include "game/analytics/SplashTracking.h"
#include "game/common/GameLog.h"
#include "game/shell/AudioController.h"
#include "game/shell/BaseStepSplash.h"
#include "game/shell/LoadingScene.h"

namespace game {

const std::array<const char*, 15> GameSplash::kLoadingTexts{
    "Checking network connection...", "Loading user profile data...",   "Initializing game assets...",
    "Fetching remote configurations...", "Initializing Firebase services...", "Loading ads configuration...",
    "Preparing game environment...",  "Syncing player data...",         "Setting up audio manager...",
    "Loading game resources...",      "Initializing leaderboard...",    "Establishing server connection...",
    "Loading in-game tutorials...",   "Setting up user preferences...", "Finalizing game setup...",
};

bool GameSplash::FetchFinished() { return RemoteConfig::Ins() && RemoteConfig::Ins()->isDataFetched; }

const SplashCustomConfigValue* GameSplash::Config() {
    const auto& value = SplashRemoteConfig::CustomConfigValue;
    return value ? &*value : nullptr;
}

void GameSplash::Start() {
    SplashTracking::RestartLoadingDuration();
    AudioController::Ins().PlayBGMMenu();
    if (!ignoreNative) StartCoroutine(LoadingNative());
    StartCoroutine(MainSequence());
}

engine::Routine GameSplash::LoadingNative() {
    co_await engine::WaitUntil([] { return AdmobMediation::IsInitComplete.load(); });
    if (!native) co_return;
    native->Request("loading");
    NativeUIManager* view = native;
    co_await engine::WaitUntil([view] { return view->IsReady(); });
    view->Show();
    // The loading object stays up until the ad view has been shown, so it also remains when no ad
    // becomes ready.
    if (loading) loading->SetActive(false);
    GameLog::CheckPoint("hide loading");
}

void GameSplash::ShowPercent(float fill) {
    // Rounded down, so 100% appears only at a full bar: a fill of 0.999 reads 99%.
    if (currentProgressTxt)
        currentProgressTxt->text = engine::Format("{0}%", static_cast<int>(std::floor(std::clamp(fill, 0.0f, 1.0f) * 100)));
}

void GameSplash::SimulateProgress(float dt) {
    // Progress moves only on frames where the draw is 3 and no pause is running, which makes the
    // bar advance unevenly. The other frames count the pause down.
    if (engine::Random::Range(0, 4) == 3 && stopTimer <= 0) {
        const float step = engine::Random::Range(0.001f, 0.01f);
        // A target nearer than one step is taken exactly, so progress cannot swing around it: from
        // 0.300 to a target of 0.304 with a step of 0.006 it lands on 0.304.
        currentProgress = std::abs(targetProgress - currentProgress) < step
                              ? targetProgress
                              : currentProgress + (targetProgress > currentProgress ? step : -step);
        if (engine::Random::value() > 0.9f) stopTimer = engine::Random::Range(0.35f, 0.85f);
    } else {
        stopTimer -= dt;
    }
    if (loadingBar) {
        // The bar closes a fixed share of its gap per call, whatever the frame time: with
        // smoothSpeed 0.02 and a gap of 0.5 it moves 0.01. It therefore trails currentProgress,
        // and the percentage follows the bar.
        loadingBar->SetFillAmount(loadingBar->fillAmount() +
                                  (currentProgress - loadingBar->fillAmount()) * std::clamp(smoothSpeed, 0.0f, 1.0f));
        ShowPercent(loadingBar->fillAmount());
    }
    // Message n + 1 is due at (n + 1) / 15 with the default texts, so the first change comes at
    // about 0.067. At most one message passes per call, and the limit of 14 is the last index of
    // that list; it has to change with the list's length.
    if (currentMessageIndex < 14 &&
        currentProgress >= static_cast<float>(currentMessageIndex + 1) / static_cast<float>(loadingTxt.size())) {
        ++currentMessageIndex;
        if (loadingText && currentMessageIndex < static_cast<int>(loadingTxt.size()))
            loadingText->text = loadingTxt[currentMessageIndex];
    }
    currentTime += dt;
    // Used by the next call, as this one has already moved. A zero duration counts as finished and
    // avoids dividing by zero.
    targetProgress = loadDuration > 0 ? std::clamp(currentTime / loadDuration, 0.0f, 1.0f) : 1.0f;
}

engine::Routine GameSplash::MainSequence() {
    co_await engine::WaitForEndOfFrame();
    // A cold start goes on as soon as the fetch is under way; a fetch already done (offline, or the
    // cache) still leaves the bar its few seconds.
    float budget = 5;
    while ((!RemoteConfig::Ins() || RemoteConfig::Ins()->isDataFetched) && budget > 0) {
        co_await engine::NextFrame();
        budget -= engine::Time::deltaTime();
    }
    const SplashCustomConfigValue* config = Config();
    // With the fetch done the configuration sets the time, and without a record it is 0, which
    // skips the progress loop; a fetch still running gets 12 seconds.
    loadDuration = FetchFinished() ? static_cast<float>(config ? config->timeoutMin : 0) : 12.0f;
    if (loadingBar) loadingBar->SetFillAmount(0);
    ShowPercent(0);
    while (currentTime < loadDuration) {
        SimulateProgress(engine::Time::deltaTime());
        co_await engine::NextFrame();
    }
    if (loadingText) loadingText->text = "Starting game...";
    if (loadingBar) engine::UiTweens::FillAmount(loadingBar, 1, 0.5f);
    ShowPercent(1);
    // Stays set through the onboarding steps; CompleteAllStep clears it.
    AppOpenCaller::IgnoreAppOpenResume = true;
    SplashTracking::SetUserProperty();

    // Read again because the configuration may have arrived or changed while the bar was running.
    config = Config();
    if (FetchFinished() && config && config->loadIntro) {
        // The rest of the allowed loading time goes to waiting for the MREC: limits of 5 and 8
        // leave up to 3 more seconds. A difference of zero or less means no wait.
        const float mrecBudget = static_cast<float>(config->timeoutMax - config->timeoutMin);
        float timer = 0;
        while (!AdsManager::IsMrecReady() && timer < mrecBudget) {
            co_await engine::NextFrame();
            timer += engine::Time::deltaTime();
        }
        if (loadingBar) engine::UiTweens::FillAmount(loadingBar, 1, 0.2f);
        ShowPercent(1);
        SetUpStep();
        GameLog::Log("WaitToLoadScene");
        co_await engine::WaitForEndOfFrame();
        if (!ignoreNative && native) native->FinishNative(true, {});
        SplashTracking::LoadingEnd();
        if (currentProgressTxt) currentProgressTxt->gameObject()->SetActive(false);
        currentStep = 0;
        if (steps.empty()) {
            CompleteAllStep();
            co_return;
        }
        currentStepPanel = steps[0];
        currentStepPanel->Enter();
    } else {
        CompleteAllStep();
        co_await engine::WaitForSeconds(1);
    }
}

// Replaces the scene's panels with the configured ones in configured order: panels A, B, C and a
// configuration of C, A leave C, A. For two panels of the same type emplace keeps the first.
// Without a configuration the list ends up empty, which MainSequence treats as nothing to show.
void GameSplash::SetUpStep() {
    std::map<SplashType, BaseStepSplash*> byType;
    for (BaseStepSplash* s : steps)
        if (s) byType.emplace(s->splashType, s);
    steps.clear();
    const SplashCustomConfigValue* config = Config();
    if (!config) return;
    for (const SplashConfig& c : config->splashConfigs) {
        auto it = byType.find(c.type);
        if (it == byType.end()) {
            GameLog::CheckPointRed("no onboarding panel for step type " + std::to_string(static_cast<int>(c.type)));
            continue;
        }
        steps.push_back(it->second);
    }
}

void GameSplash::NextStep() {
    ++currentStep;
    if (currentStep >= 0 && currentStep < static_cast<int>(steps.size())) {
        currentStepPanel = steps[currentStep];
        currentStepPanel->Enter();
        return;
    }
    const SplashCustomConfigValue* config = Config();
    // The full-screen ad does not hold up the exit: CompleteAllStep runs straight after this call.
    if (config && config->interComplete) CallAdsManager::ShowInter("complete_all_step", {});
    CompleteAllStep();
}

void GameSplash::CompleteAllStep() {
    // A second call must not start loading the menu again.
    if (completed_) return;
    completed_ = true;
    if (currentStepPanel) currentStepPanel->gameObject()->SetActive(false);
    AdsManager::ShowBanner();
    CallAdsManager::HideMRECApplovin();
    // The menu brings its own music; the splash's fades out under the loading overlay.
    AudioController::Ins().StopBGMMenu();
    LoadingScene* overlay = LoadingScene::Instance();
    overlay->LoadScene(overlay->menu);
    AppOpenCaller::IgnoreAppOpenResume = false;
}

}  // namespace game
