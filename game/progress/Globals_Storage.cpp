#include <algorithm>

#include "engine/core/Input.h"
#include "game/progress/SaveManager.h"
#include "game/ride/run/Globals.h"

namespace game {

// Start-up: the stored settings, statistics and selections, group by group, into the records.
void Globals::InitializeSettings() {
    gloveOwningList.assign(static_cast<size_t>(std::max(gloveCount, 0)), false);
    if (!gloveOwningList.empty()) gloveOwningList[0] = true;
    engine::Screen::sleepTimeout = -1;
    SaveManager::LoadSettings();
    SaveManager::LoadControllerStates();
    SaveManager::LoadPlayerStats();
    SaveManager::LoadPlayerActions();
    SaveManager::LoadSelectedMotorIndex();
    SaveManager::LoadSelections();
    SaveManager::LoadLockInfo();
    SaveManager::LoadGloves();
    SaveManager::LoadAdStats();
    SaveManager::LoadTutorials();
}

}  // namespace game
