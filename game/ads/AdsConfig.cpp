/*
 * Turns configuration text into an AdsConfig, or into nothing when it cannot be read.
 */
#include "game/ads/AdsConfig.h"

namespace game {

std::optional<AdsConfig> AdsConfig::Parse(const std::string& text) {
    AdsConfig record;
    if (!engine::JsonUtility::FromJsonOverwrite(text, record)) return std::nullopt;
    return record;
}

}  // namespace game
