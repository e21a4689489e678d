/*
 * Loads the ad network settings from JSON over a default-built object, which is returned even when
 * reading fails, with a warning logged.
 */
#include "services/ads/AdNetworkSettings.h"

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"

namespace services {

AdNetworkSettings AdNetworkSettings::Load() {
    AdNetworkSettings settings;
    if (!engine::JsonUtility::FromJsonOverwrite(engine::Assets::LoadJson(kAsset), settings))
        engine::Debug::LogWarning("ad network settings '" + kAsset + "' unusable; the simulated networks use built-in values");
    return settings;
}

}  // namespace services
