/*
 * Offers static getters for on-screen texts, so callers ask by method and the key strings stay
 * inside the class. Getters without parameters return the dictionary text as it is; those with
 * numbers or strings hand them to Fill in a fixed order, and the enum getters first turn their
 * value into a key. The class has no instance data, so no object is needed, and results come back
 * by value for the caller to keep.
 */
#pragma once
#include <initializer_list>
#include <string>

#include "game/ride/run/RideTypes.h"

namespace game {

// Texts built by code, looked up by key in the selected language's dictionary, with "%1", "%2",
// "%3" replaced by the getter's arguments.
class LanguageHelper {
public:
    // The dictionary text of any key; a key no dictionary has reads as the key itself.
    static std::string GetTextFromKey(const std::string& key);

    // Both parameters are ints, so the compiler will not catch them being passed the wrong way
    // round: the time comes first, the target second.
    static std::string GetMissionOvertakeText(int time, int value);
    static std::string GetMissionMaxComboText(int time, int value);
    // Kilometres as a whole number, or with miles selected, miles with one decimal.
    static std::string GetMissionDistanceText(int time, float value);
    static std::string GetCloudDateText(const std::string& date);
    // The member's name is the key.
    static std::string GetGraphicsQualityText(GraphicsQuality quality);
    // Its key comes from ToString(mode) and not from a NameOf overload like the other enum texts,
    // so the strings that function returns double as dictionary keys.
    static std::string GetGameModeText(GameMode mode);
    static std::string GetDifficultyModeText(DifficultyMode mode);
    // A new location needs a case in NameOf and a dictionary entry under the same name.
    static std::string GetLocationText(Location location);
    static std::string GetTimeOfDayText(TimeOfDay timeOfDay);
    // Three ints that are easy to mix up: cash, then gold, then the number of unlocked bikes.
    static std::string GetCloudSummaryText(int cash, int gold, int unlockedBikes);
    // Unlike the overtake, combo and distance goals, this text takes no numbers, so a time limit
    // has to be shown separately if it is wanted.
    static std::string GetMissionFinishInTimeText();
    static std::string GetGoText();
    static std::string GetProgressText();
    // A caption without its amount: no number is passed in, so the caller has to add the remaining
    // distance itself.
    static std::string GetDistanceLeftText();
    static std::string GetComboLeftText();
    static std::string GetOvertakesLeftText();
    static std::string GetMissionText();
    static std::string GetCrashedText();
    static std::string GetTimeIsUpText();
    static std::string GetNextText();
    static std::string GetPlayText();
    static std::string GetOkShortText();
    static std::string GetOkText();
    static std::string GetInspectText();
    static std::string GetYesText();
    static std::string GetBuyText();
    static std::string GetUnlockText();
    static std::string GetMessageQuitText();
    static std::string GetMessageApplyColorText();
    // Takes no price; the variants that name an amount are declared further down.
    static std::string GetMessageUnlockNeedKeyText();
    static std::string GetMessageUnlockKeyFreeText();
    static std::string GetMessagePleaseWaitText();
    static std::string GetMessageSpendKeyFailText();
    static std::string GetMessageSpendCashFailText();
    static std::string GetMessageSpendGoldFailText();
    static std::string GetMessage_GGS_ErrorText();
    static std::string GetMessage_GGS_Error_ShortText();
    static std::string GetMessageWatchVideoText();
    static std::string GetMessageMissionsCompletedText();
    static std::string GetQuitText();
    static std::string GetFeatureUnlockedText();
    static std::string GetFeatureReadyForSaleText();
    static std::string GetBikeReadyForSaleText();
    static std::string GetFeatureWheelieText();
    static std::string GetFeatureLookText();
    static std::string GetFeatureHornText();
    static std::string GetFirstLetterOfSecondText();
    static std::string GetHighScoreText();
    static std::string GetMissionCompletedText();
    static std::string GetFacebookLikeDescText();
    static std::string GetInstagramFollowDescText();
    static std::string GetYoutubeSubscribeDescText();
    static std::string GetWatchVideoDescCashText();
    static std::string GetWatchVideoDescGoldText();
    static std::string GetAlreadyAwardedText();
    static std::string GetWatchLaterText();
    static std::string GetWatchText();
    static std::string GetVideoFailText();
    static std::string GetGameCenterText();
    static std::string GetGooglePlayText();
    static std::string GetSocialText();
    static std::string GetGuestText();
    static std::string GetEndlessText();
    static std::string GetTimeTrialText();
    static std::string GetOneWayText();
    static std::string GetTwoWayText();
    static std::string GetEveningText();
    static std::string GetNightText();
    static std::string GetComingSoonText();
    static std::string GetTakenText();
    static std::string GetDailyBonusReadySmallLettersText();
    static std::string GetGettingRustySmallLettersText();
    static std::string GetMissedYouSmallLettersText();
    static std::string GetCloudText();
    static std::string GetLocalText();
    static std::string GetSaveText();
    static std::string GetLoadText();
    static std::string GetDeleteText();
    static std::string GetCloudLoadWarningText();
    static std::string GetCloudSaveWarningText();
    static std::string GetCloudDeleteWarningText();
    static std::string GetCloudLoadSuccessText();
    static std::string GetCloudSaveSuccessText();
    static std::string GetCloudDeleteSuccessText();
    static std::string GetCloudLoadFailText();
    static std::string GetCloudSaveFailText();
    static std::string GetCloudDeleteFailText();
    static std::string GetCloudNoDataText();
    static std::string GetSkipMissionText();
    // From here to GetMessageSkipMissionText each getter takes one int and inserts it without a
    // range check, so zero and negative values are printed as they are: -5 gives "-5".
    static std::string GetLevelUpDescText(int level);
    static std::string GetTotalKeysText(int value);
    static std::string GetComplete_EarlyText(int time);
    // Four getters cover the priced unlock messages, cash or gold, each with or without a key, so
    // the caller picks the one that matches the price.
    static std::string GetMessageUnlockNeedKeyAndCashText(int value);
    static std::string GetMessageUnlockNeedCashText(int value);
    static std::string GetMessageUnlockNeedKeyAndGoldText(int value);
    static std::string GetMessageUnlockNeedGoldText(int value);
    static std::string GetRequireLevelText(int level);
    static std::string GetMissionXText(int value);
    static std::string GetAwardCashText(int value);
    static std::string GetAwardGoldText(int value);
    static std::string GetPowerNeededText(int value);
    static std::string GetPowerRecommendedText(int value);
    static std::string GetCloudTotalCashText(int value);
    static std::string GetCloudTotalGoldText(int value);
    static std::string GetCloudUnlockedBikesText(int value);
    static std::string GetMessageSkipMissionText(int value);
    // The HUD's combo count ("ComboX") and seconds on the oncoming side, one decimal ("OncomingX").
    static std::string GetComboText(int combo);
    static std::string GetOncomingText(float seconds);

    // Garage, shop, daily and results labels built by code.
    static std::string GetClassText(const std::string& rankLetter);
    static std::string GetSelectedText();
    static std::string GetOwnedText();
    static std::string GetLockText();
    static std::string GetApplyText();
    static std::string GetAppliedText();
    // Differs from GetRequireLevelText only in its key, "ReachLevelX" against "RequireLevel".
    static std::string GetReachLevelText(int level);
    static std::string GetWatchAdText();
    // `watched` fills "%1" and `total` fills "%2"; neither is checked against the other, so the
    // text can show more watched than the total.
    static std::string GetWatchProgressText(int watched, int total);
    static std::string GetLevelXText(int level);
    static std::string GetDayText(int day);
    // Not the same entry as GetMissionCompletedText: the keys are "MissionComplete" and
    // "MissionCompleted".
    static std::string GetMissionCompleteText();

    // Every "%1" becomes the first argument, "%2" the second, "%3" the third; nothing else is read.
    static std::string Fill(std::string text, std::initializer_list<std::string> args);

private:
    // std::to_string gives bare digits, with a minus sign where needed and no grouping, so 12000
    // reads "12000" in each language.
    static std::string Str(int value) { return std::to_string(value); }
};

}  // namespace game
