#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "services/ads/SimAdServer.h"

namespace engine {
class GameObject;
}

namespace services {

// A banner or medium rectangle on the screen, sized in density-independent units and placed at
// the bottom centre or with its top-left corner at a point (units from the screen's top left).
// It shows only once it has an ad and while it is wanted visible; hidden, it keeps its ad.
class AdBannerView : public engine::Component {
public:
    std::function<void()> onClicked;

    static AdBannerView* Create(engine::GameObject* layer, AdFormat format, engine::Vector2 sizeDp);

    void Resize(engine::Vector2 sizeDp);
    void PlaceBottomCentre();
    void PlaceTopLeft(engine::Vector2 pointDp);
    void ShowAd(int creative, const std::string& network);
    void SetVisible(bool visible);
    bool visible() const;  // on the screen: wanted and with an ad
    bool hasAd() const { return content_ != nullptr; }
    engine::Vector2 sizeDp() const { return sizeDp_; }

private:
    void ApplySize();

    AdFormat format_ = AdFormat::Banner;
    engine::Vector2 sizeDp_{320, 50};
    engine::GameObject* content_ = nullptr;
    bool wanted_ = false;
};

}  // namespace services
