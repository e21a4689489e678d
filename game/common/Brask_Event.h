#pragma once
#include <string>

#include "engine/ui/UIEvent.h"

namespace game {

// Human-readable status lines of the app's services, one channel per service or ad format. The
// test panels listen; no game behaviour depends on them.
struct Brask_Event {
    using Channel = engine::UIEvent<const std::string&>;

    static inline Channel FB_UpdateStatus;  // analytics and remote configuration

    struct Common {
        static inline Channel FA_UpdateStatus;
        static inline Channel RW_UpdateStatus;
        static inline Channel AO_UpdateStatus;
        static inline Channel BN_UpdateStatus;
        static inline Channel MRec_UpdateStatus;
    };
};

}  // namespace game
