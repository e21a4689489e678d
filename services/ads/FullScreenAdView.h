#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "services/ads/SimAdServer.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace services {

// A full-screen ad on the screen: the creative, the network that served it, a countdown and a
// close button. An interstitial can be closed once its countdown has run; a rewarded ad can be
// closed at any time but earns its reward only when watched to the end; an app-open ad can be
// left at once. The countdown runs in real time (the game's own time stands still beneath).
class FullScreenAdView : public engine::Component {
public:
    struct Content {
        AdFormat format = AdFormat::Interstitial;
        std::string network;   // the SDK's name
        std::string adSource;  // the network in its waterfall that filled the ad
        int creative = 0;
        float skipSeconds = 5;    // interstitial
        float rewardSeconds = 15;  // rewarded
    };

    std::function<void()> onClicked, onRewardEarned, onClosed;

    static FullScreenAdView* Open(engine::GameObject* layer, const Content& content);

    void Update() override;
    // The close button; refused (false) while an interstitial's countdown runs (canClose).
    bool Close();

    AdFormat format() const { return content_.format; }
    bool canClose() const { return !closed_ && (content_.format != AdFormat::Interstitial || elapsed_ >= content_.skipSeconds); }
    float elapsed() const { return elapsed_; }
    bool rewardEarned() const { return earned_; }

private:
    void Build();
    void Refresh();

    Content content_;
    float elapsed_ = 0;
    bool earned_ = false;
    bool closed_ = false;
    engine::Text* countdown_ = nullptr;
    engine::GameObject* close_ = nullptr;
};

}  // namespace services
