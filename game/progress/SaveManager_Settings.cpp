/*
 * Copies settings, calibration, last selections and gloves between the store and static fields.
 * Items are named one by one, so a new setting needs a line in both its load and its save, under
 * the same key. Enumerations go through LoadEnum, which keeps a number outside the members from
 * being cast. Glove ownership is a run of numbered items whose length is Globals::gloveCount, so
 * that count must be set before LoadGloves runs.
 */
#include <algorithm>
#include <string>

#include "game/progress/MotorManager.h"
#include "game/progress/SaveConstants.h"
#include "game/progress/SaveHelper.h"
#include "game/progress/SaveItems.h"
#include "game/progress/SaveManager.h"
#include "game/ride/controls/ControllerStates.h"
#include "game/ride/run/GameStateManager.h"
#include "game/ride/run/Globals.h"

namespace game {

namespace {

using S = SaveConstants;

// Each pair has its own item: pair 2 uses the base key followed by "2".
std::string GloveKey(int index) { return std::string(S::gloveIsOwned) + std::to_string(index); }

}  // namespace

void SaveManager::LoadSettings() {
    Globals::driveOnLeft = SaveHelper::LoadBool(S::driveOnLeft, false);
    Globals::showWeatherEffects = SaveHelper::LoadBool(S::showWeatherEffects, true);
    Globals::showBloodEffects = SaveHelper::LoadBool(S::showBloodEffects, false);
    GameStateManager::trafficDensityForRelaxMode = SaveHelper::LoadInt(S::trafficDensityForRelaxMode, 30);
    // The last argument is the highest member accepted, so a unit added after Mph would load as
    // Kmh until this bound is moved.
    Globals::speedUnit = SaveItems::LoadEnum(S::speedUnit, SpeedUnit::Kmh, SpeedUnit::Mph);
    Globals::AdjustGraphicsQuality();
}

void SaveManager::SaveSettings() {
    SaveHelper::SaveBool(S::driveOnLeft, Globals::driveOnLeft);
    SaveHelper::SaveBool(S::showWeatherEffects, Globals::showWeatherEffects);
    SaveHelper::SaveBool(S::showBloodEffects, Globals::showBloodEffects);
    SaveHelper::SaveInt(S::trafficDensityForRelaxMode, GameStateManager::trafficDensityForRelaxMode);
    SaveHelper::SaveInt(S::speedUnit, static_cast<int>(Globals::speedUnit));
}

void SaveManager::LoadControllerStates() {
    ControllerStates::calibrationOffset = SaveHelper::LoadFloat(S::calibrationOffset, 0);
}

void SaveManager::SaveControllerStates() { SaveHelper::SaveFloat(S::calibrationOffset, ControllerStates::calibrationOffset); }

void SaveManager::LoadSelectedMotorIndex() {
    GameStateManager::selectedMotorIndex = SaveHelper::LoadInt(S::lastSelectedMotorIndex, 0);
}

void SaveManager::SaveSelectedMotorIndex() {
    // When the index finds no bike, or one that is not owned, the index stored earlier stays in
    // place.
    const MotorProperties* moto = MotorManager::Instance()->GetMotoByIndex(GameStateManager::selectedMotorIndex);
    if (moto && moto->isOwned) SaveHelper::SaveInt(S::lastSelectedMotorIndex, GameStateManager::selectedMotorIndex);
}

void SaveManager::LoadSelections() {
    // Each call gives the default and then the upper bound. A stored 99, for example, gives
    // Career, as does -1.
    GameStateManager::gameMode = SaveItems::LoadEnum(S::lastSelectedGameMode, GameMode::Career, GameMode::Relax);
    GameStateManager::difficultyMode =
        SaveItems::LoadEnum(S::lastSelectedDifficultyMode, DifficultyMode::OneWay, DifficultyMode::TwoWay);
    GameStateManager::location = SaveItems::LoadEnum(S::lastSelectedLocation, Location::Highway, Location::Winter);
    GameStateManager::timeOfDay = SaveItems::LoadEnum(S::lastSelectedTimeOfDay, TimeOfDay::Noon, TimeOfDay::Night);
}

void SaveManager::SaveSelections() {
    // The member's number is what is stored, so reordering an enumeration would change the meaning
    // of items already saved.
    SaveHelper::SaveInt(S::lastSelectedGameMode, static_cast<int>(GameStateManager::gameMode));
    SaveHelper::SaveInt(S::lastSelectedDifficultyMode, static_cast<int>(GameStateManager::difficultyMode));
    SaveHelper::SaveInt(S::lastSelectedLocation, static_cast<int>(GameStateManager::location));
    SaveHelper::SaveInt(S::lastSelectedTimeOfDay, static_cast<int>(GameStateManager::timeOfDay));
}

void SaveManager::LoadGloves() {
    // Read unchecked here and tested at the end: with 5 pairs, a stored 7 becomes 0. With no pairs
    // the index is 0 as well while the list is empty, so users of the index must allow for that.
    Globals::selectedGloveIndex = SaveHelper::LoadInt(S::selectedGloveId, 0);
    // Sized before the loop, which assigns by index. The max keeps a negative count from turning
    // into a huge size_t.
    Globals::gloveOwningList.assign(static_cast<size_t>(std::max(Globals::gloveCount, 0)), false);
    // Pair 0 defaults to owned, so a new player has one pair to wear.
    for (int i = 0; i < Globals::gloveCount; ++i)
        Globals::gloveOwningList[static_cast<size_t>(i)] = SaveHelper::LoadBool(GloveKey(i), i == 0);
    // A stored glove that does not exist gives the first pair.
    if (Globals::selectedGloveIndex < 0 || Globals::selectedGloveIndex >= Globals::gloveCount) Globals::selectedGloveIndex = 0;
}

void SaveManager::SaveGloves() {
    SaveHelper::SaveInt(S::selectedGloveId, Globals::selectedGloveIndex);
    // Follows the list's size and not gloveCount, so an empty list writes no ownership items and
    // leaves the stored ones as they are.
    for (size_t i = 0; i < Globals::gloveOwningList.size(); ++i)
        SaveHelper::SaveBool(GloveKey(static_cast<int>(i)), Globals::gloveOwningList[i]);
}

}  // namespace game
