/*
 * Loads the start-up switches once, replaces enum numbers outside their range with the defaults,
 * and hands every caller the same modifiable object.
 */
#include "game/analytics/NetConfigsSO.h"

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"

namespace game {

NetConfigsSO& NetConfigsSO::Ins() {
    // The initialiser runs on the first call alone, so its warnings appear at most once per
    // process.
    static NetConfigsSO asset = [] {
        NetConfigsSO loaded;
        if (!engine::JsonUtility::FromJsonOverwrite(engine::Assets::LoadJson(kResource), loaded))
            engine::Debug::LogWarning("resource " + kResource + " unusable, using the built-in switches and no texts");
        const NetConfigsSO defaults;
        // An enum can hold a number that has no name. The unsigned cast lets one comparison catch
        // both ends: −1 becomes a huge value and fails just as 3 does.
        if (static_cast<unsigned>(loaded.SetupAdType) > static_cast<unsigned>(InitNetType::MMP)) {
            engine::Debug::LogWarning("resource " + kResource + ": SetupAdType is 0, 1 or 2; using 0");
            loaded.SetupAdType = defaults.SetupAdType;
        }
        if (static_cast<unsigned>(loaded.adjustVersion) > static_cast<unsigned>(AdjustVersion::Adjust_v5)) {
            engine::Debug::LogWarning("resource " + kResource + ": adjustVersion is 0 or 1; using 1");
            loaded.adjustVersion = defaults.adjustVersion;
        }
        return loaded;
    }();
    return asset;
}

}  // namespace game
