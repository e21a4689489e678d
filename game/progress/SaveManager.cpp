/*
 * Loads and saves the ownership flags of modes and places through one table, so both directions
 * use the same keys and fields, and hands the store-wide write and wipe on to SaveHelper.
 */
#include "game/progress/SaveManager.h"

#include "game/progress/LockInfo.h"
#include "game/progress/SaveConstants.h"
#include "game/progress/SaveHelper.h"
#include "game/progress/SaveItems.h"

namespace game {

namespace {

using S = SaveConstants;
using L = LockInfo;

// A flag without a row here is neither loaded nor saved by the two functions below. The default
// false means locked until an item says otherwise.
const SaveItems::Bool kLockItems[] = {
    {S::endlessOneWayLevelOwned, &L::endlessOneWayLevelOwned, false},
    {S::endlessTwoWayLevelOwned, &L::endlessTwoWayLevelOwned, false},
    {S::timeTrialOneWayLevelOwned, &L::timeTrialOneWayLevelOwned, false},
    {S::timeTrialTwoWayLevelOwned, &L::timeTrialTwoWayLevelOwned, false},
    {S::relaxOneWayLevelOwned, &L::relaxOneWayLevelOwned, false},
    {S::relaxTwoWayLevelOwned, &L::relaxTwoWayLevelOwned, false},
    {S::highwayEveningOwned, &L::highwayEveningOwned, false},
    {S::highwayNightOwned, &L::highwayNightOwned, false},
    {S::desertNoonOwned, &L::desertNoonOwned, false},
    {S::desertEveningOwned, &L::desertEveningOwned, false},
    {S::desertNightOwned, &L::desertNightOwned, false},
    {S::cityNoonOwned, &L::cityNoonOwned, false},
    {S::cityEveningOwned, &L::cityEveningOwned, false},
    {S::cityNightOwned, &L::cityNightOwned, false},
    {S::winterNoonOwned, &L::winterNoonOwned, false},
    {S::winterEveningOwned, &L::winterEveningOwned, false},
    {S::winterNightOwned, &L::winterNightOwned, false},
};

}  // namespace

void SaveManager::LoadLockInfo() { SaveItems::Load(kLockItems); }

void SaveManager::SaveLockInfo() { SaveItems::Save(kLockItems); }

void SaveManager::SaveAllGameData() { SaveHelper::WriteToDisc(); }

// Nothing here touches the static fields, so a later save writes their current values back into
// the store.
void SaveManager::ResetGameData() { SaveHelper::DeleteAllKeys(); }

}  // namespace game
