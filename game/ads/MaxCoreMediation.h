#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/ui/UIEvent.h"
#include "game/ads/AdsCore.h"

namespace game {

class AdmobMediation;
class MaxMediation;

// The back-end that serves the formats from the AppLovin MAX SDK, with the Google SDK beside it
// as a second source of app-open ads (and of medium rectangles, when the network record says so).
class MaxCoreMediation : public AdsCore {
public:
    std::unique_ptr<MaxMediation> maxMediation;
    std::unique_ptr<AdmobMediation> admobMediation;
    bool AO_isUseAllAdmob = false;
    bool AO_isIgnoreBlockAOAfterAds = false;  // an app-open ad follows each interstitial and rewarded video
    bool AO_isIgnoreBlockAOAfterAO = false;   // a Google app-open ad follows a MAX one
    bool Mrec_isUseAllAdmob = false;
    bool isInitStats = false;

    MaxCoreMediation();
    ~MaxCoreMediation() override;

    void InitStats(const NetworkInfor& netInfor) override;
    void InitializeMediation(bool initFA, bool initRW, bool initAO, bool initBN, bool initMRec) override;
    void InitializeFAAds() override;
    bool IsFAReady() override;
    void ShowFA() override;
    void InitializeRWAds() override;
    bool IsRWReady() override;
    void ShowRewarded() override;
    void InitializeBNAds() override;
    bool IsBNReady() override;
    void ShowBanner() override;
    void HiddenBanner() override;
    void DestroyBanner() override;
    void InitializeAOAds() override;
    bool IsAOReady() override;
    void ShowOpenApp() override;
    void InitializeMRECAds() override;
    bool IsMRECReady() override;
    void ShowMrec(engine::RectTransform* target, engine::Camera* camera) override;
    void ShowMrec(engine::RectTransform* target) override;
    engine::Vector2 GetMrecSize() override;
    void HiddenMrec() override;
    void DestroyMrec() override;
    void UpdateMrecPos(engine::RectTransform* target, engine::Camera* camera) override;
    void UpdateMrecPos(engine::RectTransform* target) override;

    void OnDestroy() override;

private:
    bool InGoogleCooldown() const;
    void ShowMaxAppOpenAfter(const char* what);
    std::vector<std::pair<engine::UIEvent<const std::string&>*, int>> listeners_;
};

}  // namespace game
