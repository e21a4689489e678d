/*
 * Loads and saves the player's progress in groups, driven by tables that tie a key to a
 * PlayerStats field and a default, so a group's load and save cover the same items. Dates are
 * outside the tables, so a new one needs its own line in both the load and the save.
 * LoadPlayerStats is the one load here that can also write, when it records the first opening.
 */
#include "game/progress/LocalClock.h"
#include "game/progress/PlayerStats.h"
#include "game/progress/SaveConstants.h"
#include "game/progress/SaveHelper.h"
#include "game/progress/SaveItems.h"
#include "game/progress/SaveManager.h"

namespace game {

namespace {

using S = SaveConstants;
using P = PlayerStats;

// A player with no stored stats starts at level 1, with the other numbers at 0.
const SaveItems::Int kStatInts[] = {
    {S::extraLifeCount, &P::extraLifeCount, 0},
    {S::experience, &P::experience, 0},
    {S::level, &P::level, 1},
    {S::localMaxScoreEndlessOneWay, &P::localMaxScoreEndlessOneWay, 0},
    {S::localMaxScoreEndlessTwoWay, &P::localMaxScoreEndlessTwoWay, 0},
    {S::localMaxScoreTimeTrialOneWay, &P::localMaxScoreTimeTrialOneWay, 0},
    {S::localMaxScoreTimeTrialTwoWay, &P::localMaxScoreTimeTrialTwoWay, 0},
    {S::lifetimeCash, &P::lifetimeCash, 0},
    {S::lifetimeGold, &P::lifetimeGold, 0},
    {S::lifetimePlayCount, &P::lifetimePlayCount, 0},
    {S::lifetimePlayTime, &P::lifetimePlayTime, 0},
    {S::lifetimeContinued, &P::lifetimeContinued, 0},
    {S::lifetimeCrashes, &P::lifetimeCrashes, 0},
    {S::lifetimeOvertakes, &P::lifetimeOvertakes, 0},
};

// A table holds fields of one type, and that type picks the SaveItems overload, so the float stats
// cannot join the integers above.
const SaveItems::Float kStatFloats[] = {
    {S::lifetimeDistanceTraveled, &P::lifetimeDistanceTraveled, 0},
    {S::lifetimeOpposingLaneTimer, &P::lifetimeOpposingLaneTimer, 0},
    {S::lifetimeWheelieTimer, &P::lifetimeWheelieTimer, 0},
    {S::lifetimeMaxSpeed, &P::lifetimeMaxSpeed, 0},
};

// Kept apart from the action flags because the terms functions use it alone and the action
// functions use it together with theirs.
const SaveItems::Bool kTerms[] = {{S::hasAgreedTerms, &P::hasAgreedTerms, false}};

// tryToConnectGPGSAtStart is the one flag here that defaults to true, so it is on until a stored
// false says otherwise.
const SaveItems::Bool kActionFlags[] = {
    {S::everConnectedToFacebook, &P::everConnectedToFacebook, false},
    {S::everLikedFacebook, &P::everLikedFacebook, false},
    {S::everFollowedInstagram, &P::everFollowedInstagram, false},
    {S::everSubscribedYoutube, &P::everSubscribedYoutube, false},
    {S::everRatedMe, &P::everRatedMe, false},
    {S::everClickedRateMeButton, &P::everClickedRateMeButton, false},
    {S::tryToConnectGPGSAtStart, &P::tryToConnectGPGSAtStart, true},
    {S::everOpenedProfileMenu, &P::everOpenedProfileMenu, false},
    {S::everOpenedCareerHelpMenu, &P::everOpenedCareerHelpMenu, false},
    {S::everSavedToCloud, &P::everSavedToCloud, false},
};
const SaveItems::Int kActionInts[] = {{S::lastTakenDailyBonusDay, &P::lastTakenDailyBonusDay, 0}};

// With an empty store these all load as false, so every tutorial counts as not yet shown.
const SaveItems::Bool kTutorials[] = {
    {S::everShownTutorialProfile, &P::everShownTutorialProfile, false},
    {S::everShownTutorialCloud, &P::everShownTutorialCloud, false},
    {S::everShownTutorialPowerUpgradeOnMission, &P::everShownTutorialPowerUpgradeOnMission, false},
    {S::everShownTutorialCareer, &P::everShownTutorialCareer, false},
    {S::everShownTutorialThrottle, &P::everShownTutorialThrottle, false},
    {S::everShownTutorialBrake, &P::everShownTutorialBrake, false},
    {S::everShownTutorialTimeLeft, &P::everShownTutorialTimeLeft, false},
    {S::everShownTutorialHighSpeed, &P::everShownTutorialHighSpeed, false},
    {S::everShownTutorialWheelie, &P::everShownTutorialWheelie, false},
    {S::everShownTutorialOvertake, &P::everShownTutorialOvertake, false},
};

const SaveItems::Int kAdInts[] = {
    {S::lifetimeWatchedVideoCount, &P::lifetimeWatchedVideoCount, 0},
    {S::gamesPlayedAfterLastAd, &P::gamesPlayedAfterLastAd, 0},
    {S::lastPlayCountWhenMoreAppsClicked, &P::lastPlayCountWhenMoreAppsClicked, 0},
};
// Defaults to true, so the award is active for a player with no stored ad stats.
const SaveItems::Bool kAdFlags[] = {{S::isDailyVideoAwardActive, &P::isDailyVideoAwardActive, true}};

}  // namespace

void SaveManager::LoadPlayerStats() {
    // The integers have to load before the test below, which reads lifetimePlayCount from this
    // table.
    SaveItems::Load(kStatInts);
    SaveItems::Load(kStatFloats);
    // Until a first run has been saved, every start counts as the first opening.
    if (P::lifetimePlayCount != 0) {
        // With a play count of 12, say, the stored date is used. If it cannot be read, the current
        // time stands in and is not stored, so the next load tries the item again.
        P::firstTimeTheGameOpened = SaveItems::LoadDate(S::firstTimeTheGameOpened, LocalClock::Now());
    } else {
        // A play count that fails to load also reads 0 and comes this way, so the stored date is
        // replaced by the current time.
        P::firstTimeTheGameOpened = LocalClock::Now();
        SaveItems::SaveDate(S::firstTimeTheGameOpened, P::firstTimeTheGameOpened);
    }
}

void SaveManager::SavePlayerStats() {
    SaveItems::Save(kStatInts);
    SaveItems::Save(kStatFloats);
}

void SaveManager::LoadPlayerTerms() { SaveItems::Load(kTerms); }

void SaveManager::SavePlayerTerms() { SaveItems::Save(kTerms); }

void SaveManager::LoadPlayerActions() {
    // The terms are read again here, so a change to hasAgreedTerms that has not been saved is
    // replaced by the stored value.
    SaveItems::Load(kTerms);
    SaveItems::Load(kActionFlags);
    // The fallback is worked out at each load and stays out of the store until SavePlayerActions
    // writes the field.
    P::nextDailyBonusTime = SaveItems::LoadDate(S::nextDailyBonusTime, LocalClock::TodayAtThree());
    SaveItems::Load(kActionInts);
}

void SaveManager::SavePlayerActions() {
    SaveItems::Save(kTerms);
    SaveItems::Save(kActionFlags);
    SaveItems::SaveDate(S::nextDailyBonusTime, P::nextDailyBonusTime);
    SaveItems::Save(kActionInts);
}

void SaveManager::LoadTutorials() { SaveItems::Load(kTutorials); }

void SaveManager::SaveTutorials() { SaveItems::Save(kTutorials); }

void SaveManager::LoadAdStats() {
    SaveItems::Load(kAdInts);
    SaveItems::Load(kAdFlags);
    // Falls back in the same way as the daily bonus time, until SaveAdStats stores a value.
    P::timeForNextDailyVideoAward = SaveItems::LoadDate(S::timeForNextDailyVideoAward, LocalClock::TodayAtThree());
}

void SaveManager::SaveAdStats() {
    SaveItems::Save(kAdInts);
    SaveItems::Save(kAdFlags);
    SaveItems::SaveDate(S::timeForNextDailyVideoAward, P::timeForNextDailyVideoAward);
}

}  // namespace game
