#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class BreakAdsUI;
class MRECObject;
class NativeUIManager;
class RewardNotReady;

// The game's own pieces around the ads, for the scenes that have them.
class AdsUiBuilder {
public:
    // The "no video right now" popup, hidden until a rewarded video is asked for and not ready.
    static RewardNotReady* RewardNotReadyPopup(engine::GameObject* canvas);
    // Where a screen puts its medium rectangle: a placeholder area of the ad's size hanging from
    // `anchor` of `parent`, against its left or right edge.
    static MRECObject* MrecSlot(engine::GameObject* parent, const std::string& pos, engine::Vector2 anchor,
                                bool anchorLeft);
    // Dims a rewarded-video button while no video is ready (while `applies`, when given, says
    // the button is one that plays a video).
    static void FollowRewardReadiness(engine::Button* button, std::function<bool()> applies = {});
    // A native-ad view with every element: icon, headline, advertiser, stars, picture, body,
    // price, store, call to action and the ad-choices logo.
    static NativeUIManager* NativeAdView(const std::string& name, engine::GameObject* parent, engine::Vector2 pos,
                                         engine::Vector2 size);
    static BreakAdsUI* BreakAdsPopup(engine::Scene& scene);
    // While a settings panel (the menu's, or a ride's pause panel) is shown, the medium rectangle
    // covers its ad holder. Once for the app.
    static void FollowSettingsPanels();
};

}  // namespace game
