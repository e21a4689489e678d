/*
 * Brings up the app-wide services by calling Instance() on each in turn; the order of the calls is
 * significant.
 */
#include "game/scenes/ServicesBuilder.h"

#include "game/analytics/AdjustManager.h"
#include "game/analytics/GameCustomConfig.h"
#include "game/analytics/RemoteConfig.h"
#include "game/analytics/SplashRemoteConfig.h"

namespace game {

void ServicesBuilder::Build() {
    RemoteConfig::Instance();
    SplashRemoteConfig::Instance();
    GameCustomConfig::Instance();
    AdjustManager::Instance();
}

}  // namespace game
