/*
 * Keeps the player's progress in memory as inline static members, so the files that include it
 * work on one shared copy and no object is needed. The initializers are a new player's values and
 * hold until other code overwrites them. Assigning a member changes memory alone; storing it is a
 * separate step.
 */
#pragma once

namespace game {

// The player's level, experience and lifetime record. Filled at start-up, saved at the moments
// the save model lists. Date-times are local tick counts (see LocalClock).
struct PlayerStats {
    static inline int extraLifeCount = 0;
    static inline int experience = 0;  // inside the current level
    // Counts from 1, so a fresh player is at level 1 with 0 experience.
    static inline int level = 1;
    static inline int localMaxScoreEndlessOneWay = 0;
    static inline int localMaxScoreEndlessTwoWay = 0;
    static inline int localMaxScoreTimeTrialOneWay = 0;
    static inline int localMaxScoreTimeTrialTwoWay = 0;

    static inline int lifetimeCash = 0;
    static inline int lifetimeGold = 0;
    static inline int lifetimePlayCount = 0;
    static inline int lifetimePlayTime = 0;  // whole seconds
    static inline int lifetimeContinued = 0;
    // A float has about seven significant digits, so a small step added to a very large total can
    // be lost.
    static inline float lifetimeDistanceTraveled = 0;  // km
    static inline float lifetimeOpposingLaneTimer = 0;
    static inline float lifetimeWheelieTimer = 0;
    static inline float lifetimeMaxSpeed = 0;
    static inline int lifetimeCrashes = 0;
    static inline int lifetimeOvertakes = 0;

    static inline bool hasAgreedTerms = false;
    static inline bool everConnectedToFacebook = false;
    static inline bool everLikedFacebook = false;
    static inline bool everFollowedInstagram = false;
    static inline bool everSubscribedYoutube = false;
    static inline bool everRatedMe = false;
    static inline bool everClickedRateMeButton = false;
    // Starts true, unlike the flags around it, so loading it with a default of false would change
    // what a new player gets.
    static inline bool tryToConnectGPGSAtStart = true;
    static inline bool everOpenedProfileMenu = false;
    static inline bool everOpenedCareerHelpMenu = false;
    static inline bool everSavedToCloud = false;
    // Tick counts need the 64 bits of long long; an int would overflow.
    static inline long long firstTimeTheGameOpened = 0;
    static inline int lastTakenDailyBonusDay = 0;
    static inline long long nextDailyBonusTime = 0;

    // Each tutorial flag starts false and has a key of the same name in SaveConstants.
    static inline bool everShownTutorialProfile = false;
    static inline bool everShownTutorialCloud = false;
    static inline bool everShownTutorialPowerUpgradeOnMission = false;
    static inline bool everShownTutorialCareer = false;
    static inline bool everShownTutorialThrottle = false;
    static inline bool everShownTutorialBrake = false;
    static inline bool everShownTutorialTimeLeft = false;
    static inline bool everShownTutorialHighSpeed = false;
    static inline bool everShownTutorialWheelie = false;
    static inline bool everShownTutorialOvertake = false;

    static inline int lifetimeWatchedVideoCount = 0;
    // A new player has the award active while timeForNextDailyVideoAward is still 0.
    static inline bool isDailyVideoAwardActive = true;
    static inline long long timeForNextDailyVideoAward = 0;
    static inline int gamesPlayedAfterLastAd = 0;  // raised per run start, not stored back
    static inline int lastPlayCountWhenMoreAppsClicked = 0;
};

}  // namespace game
