/*
 * Declares the AdsCore back-end that owns an AdmobMediation and offers its full-screen, banner and
 * rectangle ads under the names the ad front end calls. AdsManager looks it up as a component on
 * its mediation object when the network record's typeMediation is kAdmob. It then calls InitStats
 * with that record first, and InitializeMediation after it with one flag per format.
 */
#pragma once
#include <memory>

#include "game/ads/AdsCore.h"

namespace game {

class AdmobMediation;

// The back-end that serves every format from the Google mobile ads SDK.
class AdmobCoreMediation : public AdsCore {
public:
    std::unique_ptr<AdmobMediation> admobMediation;
    bool isInitStats = false;

    AdmobCoreMediation();
    // Defined out of line because the unique_ptr can delete AdmobMediation only where that type is
    // complete; here it is just forward declared.
    ~AdmobCoreMediation() override;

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
};

}  // namespace game
