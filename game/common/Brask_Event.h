#pragma once
#include <string>

#include "engine/ui/UIEvent.h"

namespace game {

// Human-readable status lines of the app's services, one channel per service or ad format (the
// test panels listen; no game behaviour depends on them), and the ad back-ends' events. Raised on
// the main thread only.
struct Brask_Event {
    using Channel = engine::UIEvent<const std::string&>;
    using AdEvent = engine::UIEvent<const std::string&>;  // carries the ad unit id

    static inline Channel FB_UpdateStatus;  // analytics and remote configuration

    struct Common {
        static inline Channel FA_UpdateStatus;
        static inline Channel RW_UpdateStatus;
        static inline Channel AO_UpdateStatus;
        static inline Channel BN_UpdateStatus;
        static inline Channel MRec_UpdateStatus;
        // Right before an interstitial or a rewarded video is shown.
        static inline engine::UIEvent<> CallFullScreenAd;
    };

    // One back-end's events for one format.
    struct FormatEvents {
        AdEvent OnRequest, OnLoaded, OnLoadFailed, OnDisplayed, OnDisplayFailed, OnClicked, OnClosed, OnPaid;
        Channel OnUpdateStatus;
    };
    struct Admob {
        static inline FormatEvents FA, RW, AO, BN, MREC, NA;
    };
    struct Max {
        static inline FormatEvents FA, RW, AO, BN, MREC;
    };
};

}  // namespace game
