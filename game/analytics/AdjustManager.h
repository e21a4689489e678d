#pragma once
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/ui/UIEvent.h"
#include "game/common/SingletonComponent.h"
#include "services/attribution/AttributionService.h"

namespace game {

// The attribution client: learns which ad network brought the user, sets the "brask_network" user
// property, and, when the ads are configured by attribution (MMP), puts that network's variants of
// the ad and custom texts in place before finishing the configuration. Kept for the whole app.
class AdjustManager : public SingletonComponent<AdjustManager> {
public:
    static constexpr float kNetworkTimeout = 7;  // game seconds to wait for the attribution
    static constexpr std::size_t kMaxNetworkLength = 30;

    AdjustManager() { dontDestroyOnLoad = true; }

    static AdjustManager* Ins() { return ins_; }
    static inline engine::UIEvent<> OnNetworkReady;

    std::optional<services::Attribution> AdjustAttri;
    bool AttributionFromAdjustReady = false;
    std::string NetworkName;
    int UserSourceOrder = -1;  // -1 unknown, 0 google, 1 applovin, 2 mtg, 3 the fourth network

    // Empty stays empty; a leading digit is dropped, spaces become "_", anything but ASCII letters,
    // digits and "_" goes; lower case, at most 30 characters.
    static std::string NormalizeNetwork(const std::string& network);
    // The attribution order of a normalised network name, -1 when none matches.
    static int Classify(const std::string& networkName);

    // The network's variant replaces the base text, unless the variant is empty.
    void ChangeCustomConfigIfAble() const;
    void ChangeAdsConfigIfAble() const;

protected:
    void Init() override { ins_ = this; }
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartUp();
    engine::Routine WaitForAttribution();
    engine::Routine DetectNetwork();
    void ClassifyNetwork();
    void Complete() const;

    static inline AdjustManager* ins_ = nullptr;
};

}  // namespace game
