#pragma once
#include "engine/core/Math.h"

namespace game {

// The garage's colours, in the menus' palette.
struct GarageStyle {
    static constexpr engine::Color kPanel{0.08f, 0.09f, 0.12f, 0.9f};
    static constexpr engine::Color kCard{0.16f, 0.18f, 0.24f, 1};
    static constexpr engine::Color kLocked{0.07f, 0.075f, 0.09f, 0.96f};
    // What covers a button's own texts (its lock, its maxed state): nothing shows through.
    static constexpr engine::Color kCover{0.07f, 0.075f, 0.09f, 1};
    static constexpr engine::Color kHighlight{1.0f, 0.55f, 0.1f, 1};
    static constexpr engine::Color kGold{1, 0.78f, 0.2f, 1};
    static constexpr engine::Color kGo{0.16f, 0.62f, 0.33f, 1};
    static constexpr engine::Color kBuy{0.85f, 0.5f, 0.08f, 1};
    static constexpr engine::Color kVideo{0.78f, 0.2f, 0.22f, 1};
    static constexpr engine::Color kNeutral{0.24f, 0.29f, 0.39f, 1};
    static constexpr engine::Color kTrack{0.22f, 0.24f, 0.29f, 1};
    static constexpr engine::Color kTrackLit{0.45f, 0.5f, 0.6f, 1};
    static constexpr engine::Color kMuted{0.7f, 0.73f, 0.8f, 1};
    static constexpr engine::Color kDim{0, 0, 0, 0.65f};
};

}  // namespace game
