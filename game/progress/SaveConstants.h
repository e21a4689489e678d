/*
 * Gives the key texts that name the enciphered entries. SaveHelper enciphers such a text in two
 * ways, once for each stored copy, so the text decides where a value is found and the constant's
 * own name does not matter to old saves. Texts must differ from each other, also after suffixes
 * are added: a colour adds r, g or b and a vector 0, 1 or 2. The constants are C strings, so a
 * number has to be turned into text before it is appended; adding an int would move the pointer.
 */
#pragma once

namespace game {

// Logical names of the enciphered items. They are stored enciphered, but every build must keep
// them: renaming one orphans what players have saved under it.
struct SaveConstants {
    static constexpr const char* language = "game_language";
    static constexpr const char* driveOnLeft = "game_driveOnLeft";
    // The text ends without the s of the constant's name and has to stay that way to match
    // existing saves.
    static constexpr const char* showBloodEffects = "game_showBloodEffect";
    static constexpr const char* showWeatherEffects = "game_showWeatherEffects";
    static constexpr const char* trafficDensityForRelaxMode = "game_trafficDensityForRelaxMode";
    static constexpr const char* speedUnit = "game_speedUnit";
    static constexpr const char* calibrationOffset = "game_calibrationOffset";
    static constexpr const char* extraLifeCount = "user_extraLifeCount";
    static constexpr const char* experience = "user_experience";
    // Letter case is part of the key, so the capital L must stay.
    static constexpr const char* level = "user_Level";
    // Four separate bests, one for each pairing of endless or time trial with one-way or two-way.
    static constexpr const char* localMaxScoreEndlessOneWay = "game_localMaxScoreEndlessOneWay";
    static constexpr const char* localMaxScoreEndlessTwoWay = "game_localMaxScoreEndlessTwoWay";
    static constexpr const char* localMaxScoreTimeTrialOneWay = "game_localMaxScoreTimeTrialOneWay";
    static constexpr const char* localMaxScoreTimeTrialTwoWay = "game_localMaxScoreTimeTrialTwoWay";
    // The text is not spelled like the constant; changing it would lose the stored selection.
    static constexpr const char* lastSelectedMotorIndex = "lastSelectedMotorIdex";
    // From here on the texts give little hint of their use, so take care not to swap two of them:
    // each value would then load the other's.
    static constexpr const char* selectedGloveId = "8u7y6t5r4x";
    // Followed by the glove index in decimal.
    static constexpr const char* gloveIsOwned = "ywun731v51";

    // Lifetime statistics.
    static constexpr const char* lifetimeCash = "ff46hhnmza";
    static constexpr const char* lifetimeGold = "bbbbm8111a";
    static constexpr const char* lifetimePlayCount = "ouo9omn622";
    static constexpr const char* lifetimePlayTime = "fr9kmza771";
    static constexpr const char* lifetimeContinued = "j7h5f31a33";
    // PlayerStats holds this and the next three as floats, while the counts around them are ints.
    // SaveHelper stores text without a type, so saving and loading must use the same kind.
    static constexpr const char* lifetimeDistanceTraveled = "456234122a";
    static constexpr const char* lifetimeOpposingLaneTimer = "88uu77uu88";
    static constexpr const char* lifetimeWheelieTimer = "t6t6t66t66";
    static constexpr const char* lifetimeMaxSpeed = "zxzxsaas22";
    static constexpr const char* lifetimeCrashes = "7v7v7v7111";
    static constexpr const char* lifetimeOvertakes = "777555111c";

    // Player actions.
    static constexpr const char* hasAgreedTerms = "hsgrdtms1f";
    static constexpr const char* everConnectedToFacebook = "bgftr9025d";
    static constexpr const char* everLikedFacebook = "jjkmllo06s";
    static constexpr const char* everFollowedInstagram = "instgr12dv";
    static constexpr const char* everSubscribedYoutube = "yynnmm8899";
    static constexpr const char* everRatedMe = "cxrfcfdre4";
    static constexpr const char* everClickedRateMeButton = "evrclkrm22";
    // The matching PlayerStats flag starts true, so a load default of false would switch it off
    // for a new player.
    static constexpr const char* tryToConnectGPGSAtStart = "bbhhuu6666";
    static constexpr const char* everOpenedProfileMenu = "6q81u2u2nv";
    static constexpr const char* everOpenedCareerHelpMenu = "mustgoe333";
    static constexpr const char* everSavedToCloud = "clofn36gnf";
    static constexpr const char* lastTakenDailyBonusDay = "7y7hyhgfak";
    // A 64-bit tick count in PlayerStats. SaveInt takes an int and would cut it, so the digits
    // have to go through SaveString.
    static constexpr const char* nextDailyBonusTime = "blgsyr6666";

    // Ad statistics.
    static constexpr const char* lifetimeWatchedVideoCount = "qazxcvde77";
    static constexpr const char* isDailyVideoAwardActive = "eewwqqwwe4";
    static constexpr const char* timeForNextDailyVideoAward = "y7t6y7u8bv";
    static constexpr const char* gamesPlayedAfterLastAd = "hhyynnbbtt";
    static constexpr const char* lastPlayCountWhenMoreAppsClicked = "bghty89264";

    static constexpr const char* firstTimeTheGameOpened = "0987mnbv1q";

    // Last selections.
    static constexpr const char* lastSelectedGameMode = "mmn889443a";
    static constexpr const char* lastSelectedDifficultyMode = "kkkkkkkkkh";
    static constexpr const char* lastSelectedLocation = "bgt5431000";
    static constexpr const char* lastSelectedTimeOfDay = "z368008311";

    // Unlocked modes and scenes.
    static constexpr const char* endlessOneWayLevelOwned = "bvbvnhg777";
    // Ownership is kept per mode and direction, so owning endless one-way says nothing about
    // endless two-way.
    static constexpr const char* endlessTwoWayLevelOwned = "ghhghgt774";
    static constexpr const char* timeTrialOneWayLevelOwned = "uyuy767yu4";
    static constexpr const char* timeTrialTwoWayLevelOwned = "gyyht75g54";
    static constexpr const char* relaxOneWayLevelOwned = "hhh5h55555";
    static constexpr const char* relaxTwoWayLevelOwned = "h6h66h6555";
    // One key per place and time of day. Highway has evening and night here, while desert, city
    // and winter also have noon.
    static constexpr const char* highwayEveningOwned = "zersdw3122";
    static constexpr const char* highwayNightOwned = "12de4sg451";
    static constexpr const char* desertNoonOwned = "de25gd4wfs";
    static constexpr const char* desertEveningOwned = "cc2c22c22c";
    static constexpr const char* desertNightOwned = "c23q11ff11";
    static constexpr const char* cityNoonOwned = "f1f111fff1";
    static constexpr const char* cityEveningOwned = "g1g11g11gg";
    static constexpr const char* cityNightOwned = "h11h1h11h1";
    static constexpr const char* winterNoonOwned = "vvv11v11vv";
    static constexpr const char* winterEveningOwned = "v1v133g31f";
    static constexpr const char* winterNightOwned = "v1rfffffq1";

    // Tutorials shown.
    static constexpr const char* everShownTutorialProfile = "4321234bnh";
    // The ten tutorial keys correspond one to one with the everShownTutorial flags in PlayerStats;
    // a new tutorial needs both.
    static constexpr const char* everShownTutorialCloud = "clou66g661";
    static constexpr const char* everShownTutorialPowerUpgradeOnMission = "7b4c1zaq12";
    static constexpr const char* everShownTutorialCareer = "ninjattyy2";
    static constexpr const char* everShownTutorialThrottle = "bvnvbvb737";
    static constexpr const char* everShownTutorialBrake = "99oo99001d";
    static constexpr const char* everShownTutorialTimeLeft = "7yhbhcf311";
    static constexpr const char* everShownTutorialHighSpeed = "jhjhuyuykl";
    static constexpr const char* everShownTutorialWheelie = "whli66t511";
    static constexpr const char* everShownTutorialOvertake = "cdsaq1zzzz";
};

}  // namespace game
