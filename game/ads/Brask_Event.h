#pragma once
#include <string>

#include "engine/ui/UIEvent.h"

namespace game {

// The app's static event hub for ads and configuration. Everything here is raised on the main
// thread. The status channels carry human-readable lines for the test panels; the per-back-end
// events carry the ad unit id of the format's ad.
class Brask_Event {
public:
    using Status = engine::UIEvent<std::string>;
    using AdEvent = engine::UIEvent<std::string>;

    struct Common {
        static inline Status FA_UpdateStatus, RW_UpdateStatus, AO_UpdateStatus, BN_UpdateStatus, MRec_UpdateStatus;
        // Right before an interstitial or a rewarded video is shown.
        static inline engine::UIEvent<> CallFullScreenAd;
    };
    static inline Status FB_UpdateStatus;

    struct FormatEvents {
        AdEvent OnRequest, OnLoaded, OnLoadFailed, OnDisplayed, OnDisplayFailed, OnClicked, OnClosed, OnPaid;
        Status OnUpdateStatus;
    };
    struct Admob {
        static inline FormatEvents FA, RW, AO, BN, MREC, NA;
    };
    struct Max {
        static inline FormatEvents FA, RW, AO, BN, MREC;
    };
};

}  // namespace game
