/*
 * Creates the app's ad objects in one pass, with AdsManager on the front object and the two
 * mediation components on its child. The child is filled first so that AdsManager can be handed it
 * while being added; the calls to AdsUiBuilder come last.
 */
#include "game/scenes/AdsBuilder.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/ads/AdmobCoreMediation.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AppOpenCaller.h"
#include "game/ads/BreakAdsInterstitial.h"
#include "game/ads/LoadAdsManualy.h"
#include "game/ads/MaxCoreMediation.h"
#include "game/scenes/AdsUiBuilder.h"

namespace game {

void AdsBuilder::Build(engine::Scene& scene) {
    // The presence of AdsManager stands for the whole set; the other objects are not checked.
    if (AdsManager::Ins()) return;
    engine::Engine::AwakeBatch batch;
    engine::GameObject* front = engine::GameObject::Create("AdsManager", &scene);
    engine::GameObject* cores = engine::GameObject::Create("MediationCore", front->transform());
    cores->AddComponent<MaxCoreMediation>();
    cores->AddComponent<AdmobCoreMediation>();
    front->AddComponentWith<AdsManager>([&](AdsManager& m) { m.mediationCoreObj = cores; });
    engine::GameObject::Create("AppOpenCaller", &scene)->AddComponent<AppOpenCaller>();
    engine::GameObject::Create("LoadAdsManualy", &scene)->AddComponent<LoadAdsManualy>();
    engine::GameObject::Create("BreakAdsInterstitial", &scene)->AddComponent<BreakAdsInterstitial>();
    AdsUiBuilder::BreakAdsPopup(scene);
    AdsUiBuilder::FollowSettingsPanels();
}

}  // namespace game
