#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace game {

struct NetworkInfor;

// A mediation back-end as the ad front end drives it. Both cores sit on the front end's
// mediation object; the network record chooses which one is used.
class AdsCore : public engine::Component {
public:
    virtual void InitStats(const NetworkInfor& netInfor) = 0;
    virtual void InitializeMediation(bool initFA, bool initRW, bool initAO, bool initBN, bool initMRec) = 0;
    virtual void InitializeFAAds() = 0;
    virtual bool IsFAReady() = 0;
    virtual void ShowFA() = 0;
    virtual void InitializeRWAds() = 0;
    virtual bool IsRWReady() = 0;
    virtual void ShowRewarded() = 0;
    virtual void InitializeBNAds() = 0;
    virtual bool IsBNReady() = 0;
    virtual void ShowBanner() = 0;
    virtual void HiddenBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void InitializeAOAds() = 0;
    virtual bool IsAOReady() = 0;
    virtual void ShowOpenApp() = 0;
    virtual void InitializeMRECAds() = 0;
    virtual bool IsMRECReady() = 0;
    virtual void ShowMrec(engine::RectTransform* target, engine::Camera* camera) = 0;
    virtual void ShowMrec(engine::RectTransform* target) = 0;
    virtual engine::Vector2 GetMrecSize() = 0;
    virtual void HiddenMrec() = 0;
    virtual void DestroyMrec() = 0;
    virtual void UpdateMrecPos(engine::RectTransform* target, engine::Camera* camera) = 0;
    virtual void UpdateMrecPos(engine::RectTransform* target) = 0;

    // The point on the screen (pixels, origin bottom left) the rectangle is centred on: the
    // target's centre. Every canvas is laid out over the screen, so the camera changes nothing.
    static engine::Vector2 ScreenPointOf(const engine::RectTransform* target);
};

}  // namespace game
