/*
 * Turns a key into finished display text in one or two steps: GetTextFromKey fetches the raw text,
 * and where a getter has arguments Fill swaps the numbered marks for them. The getters hold no
 * state and look the text up again on every call, so a string already handed out does not follow a
 * later change of language. What ties a getter to its text is the key literal, which must match
 * the dictionary letter for letter. The order inside the braces decides which mark each value
 * lands in.
 */
#include "game/menus/LanguageHelper.h"

#include "engine/data/Localization.h"

namespace game {

// The getters reach engine::Localization through this call, so a change to the lookup made here
// covers them all.
std::string LanguageHelper::GetTextFromKey(const std::string& key) { return engine::Localization::Get(key); }

// Takes the text by value and edits that copy, so the caller's string stays as it was. Arguments
// are applied one after another to the whole text, including what earlier ones put in: Fill("%1
// %2", {"%2", "x"}) becomes "%2 %2" and then "x x". A mark with no argument stays in the text, and
// an argument with no mark has no effect.
std::string LanguageHelper::Fill(std::string text, std::initializer_list<std::string> args) {
    // Marks count from 1, so the first argument pairs with "%1".
    int n = 1;
    for (const std::string& arg : args) {
        // Matching is by plain substring, so the mark "%1" is also found at the front of "%10":
        // with the argument "5" that text becomes "50".
        const std::string mark = "%" + std::to_string(n++);
        // The search goes on after the inserted text, so an argument holding its own mark ends the loop.
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + arg.size()))
            text.replace(at, mark.size(), arg);
    }
    return text;
}

// Time is passed first and so fills "%1", although the key names Y before X: with time 60 and
// value 25, a text such as "%2 in %1 s" reads "25 in 60 s".
std::string LanguageHelper::GetMissionOvertakeText(int time, int value) {
    return Fill(GetTextFromKey("Y_Overtakes_in_X_Secs"), {Str(time), Str(value)});
}

std::string LanguageHelper::GetMissionMaxComboText(int time, int value) {
    return Fill(GetTextFromKey("Y_MaxCombo_in_X_Secs"), {Str(time), Str(value)});
}

// The date goes in as the caller wrote it, with no parsing or formatting here.
std::string LanguageHelper::GetCloudDateText(const std::string& date) { return Fill(GetTextFromKey("CloudDate"), {date}); }

// Cash, gold and bikes are bound to "%1", "%2" and "%3" by position, yet a translation may place
// them in another order or repeat one.
std::string LanguageHelper::GetCloudSummaryText(int cash, int gold, int unlockedBikes) {
    return Fill(GetTextFromKey("CloudSummarySmallLetters"), {Str(cash), Str(gold), Str(unlockedBikes)});
}

// This getter and the ones below it down to GetSkipMissionText do not call Fill, so a "%1" in one
// of their dictionary texts would be returned unreplaced.
std::string LanguageHelper::GetMissionFinishInTimeText() { return GetTextFromKey("Finish_in_Time"); }
std::string LanguageHelper::GetGoText() { return GetTextFromKey("Go"); }
std::string LanguageHelper::GetProgressText() { return GetTextFromKey("Progress"); }
std::string LanguageHelper::GetDistanceLeftText() { return GetTextFromKey("DistanceLeft"); }
std::string LanguageHelper::GetComboLeftText() { return GetTextFromKey("ComboLeft"); }
std::string LanguageHelper::GetOvertakesLeftText() { return GetTextFromKey("OvertakesLeft"); }
std::string LanguageHelper::GetMissionText() { return GetTextFromKey("Mission"); }
std::string LanguageHelper::GetCrashedText() { return GetTextFromKey("Crashed"); }
std::string LanguageHelper::GetTimeIsUpText() { return GetTextFromKey("TimeIsUp"); }
std::string LanguageHelper::GetNextText() { return GetTextFromKey("Next"); }
std::string LanguageHelper::GetPlayText() { return GetTextFromKey("Play"); }
std::string LanguageHelper::GetOkShortText() { return GetTextFromKey("OkShort"); }
std::string LanguageHelper::GetOkText() { return GetTextFromKey("Ok"); }
std::string LanguageHelper::GetInspectText() { return GetTextFromKey("Inspect"); }
std::string LanguageHelper::GetYesText() { return GetTextFromKey("Yes"); }
std::string LanguageHelper::GetBuyText() { return GetTextFromKey("Buy"); }
std::string LanguageHelper::GetUnlockText() { return GetTextFromKey("Unlock"); }
std::string LanguageHelper::GetMessageQuitText() { return GetTextFromKey("MessageQuit"); }
std::string LanguageHelper::GetMessageApplyColorText() { return GetTextFromKey("MessageApplyColor"); }
std::string LanguageHelper::GetMessageUnlockNeedKeyText() { return GetTextFromKey("MessageUnlockNeedKey"); }
std::string LanguageHelper::GetMessageUnlockKeyFreeText() { return GetTextFromKey("MessageUnlockKeyFree"); }
std::string LanguageHelper::GetMessagePleaseWaitText() { return GetTextFromKey("MessagePleaseWait"); }
std::string LanguageHelper::GetMessageSpendKeyFailText() { return GetTextFromKey("MessageSpendKeyFail"); }
std::string LanguageHelper::GetMessageSpendCashFailText() { return GetTextFromKey("MessageSpendCashFail"); }
std::string LanguageHelper::GetMessageSpendGoldFailText() { return GetTextFromKey("MessageSpendGoldFail"); }
std::string LanguageHelper::GetMessage_GGS_ErrorText() { return GetTextFromKey("Message_GGS_Error"); }
std::string LanguageHelper::GetMessage_GGS_Error_ShortText() { return GetTextFromKey("Message_GGS_Error_Short"); }
std::string LanguageHelper::GetMessageWatchVideoText() { return GetTextFromKey("MessageWatchVideo"); }
std::string LanguageHelper::GetMessageMissionsCompletedText() { return GetTextFromKey("MessageMissionsCompleted"); }
std::string LanguageHelper::GetQuitText() { return GetTextFromKey("Quit"); }
std::string LanguageHelper::GetFeatureUnlockedText() { return GetTextFromKey("FeatureUnlocked"); }
std::string LanguageHelper::GetFeatureReadyForSaleText() { return GetTextFromKey("FeatureReadyForSale"); }
std::string LanguageHelper::GetBikeReadyForSaleText() { return GetTextFromKey("BikeReadyForSale"); }
std::string LanguageHelper::GetFeatureWheelieText() { return GetTextFromKey("FeatureWheelie"); }
std::string LanguageHelper::GetFeatureLookText() { return GetTextFromKey("FeatureLook"); }
std::string LanguageHelper::GetFeatureHornText() { return GetTextFromKey("FeatureHorn"); }
// The letter is a dictionary entry of its own; it is not cut from a word at run time.
std::string LanguageHelper::GetFirstLetterOfSecondText() { return GetTextFromKey("FirstLetterOfSecond"); }
std::string LanguageHelper::GetHighScoreText() { return GetTextFromKey("HighScore"); }
std::string LanguageHelper::GetMissionCompletedText() { return GetTextFromKey("MissionCompleted"); }
std::string LanguageHelper::GetFacebookLikeDescText() { return GetTextFromKey("FacebookLikeDesc"); }
std::string LanguageHelper::GetInstagramFollowDescText() { return GetTextFromKey("InstagramFollowDesc"); }
std::string LanguageHelper::GetYoutubeSubscribeDescText() { return GetTextFromKey("YoutubeSubscribeDesc"); }
// Cash and gold offers have a key each, so the currency is chosen by which getter is called and
// not by an argument.
std::string LanguageHelper::GetWatchVideoDescCashText() { return GetTextFromKey("WatchVideoDescCash"); }
std::string LanguageHelper::GetWatchVideoDescGoldText() { return GetTextFromKey("WatchVideoDescGold"); }
std::string LanguageHelper::GetAlreadyAwardedText() { return GetTextFromKey("AlreadyAwarded"); }
std::string LanguageHelper::GetWatchLaterText() { return GetTextFromKey("WatchLater"); }
std::string LanguageHelper::GetWatchText() { return GetTextFromKey("Watch"); }
std::string LanguageHelper::GetVideoFailText() { return GetTextFromKey("VideoFail"); }
std::string LanguageHelper::GetGameCenterText() { return GetTextFromKey("GameCenter"); }
std::string LanguageHelper::GetGooglePlayText() { return GetTextFromKey("GooglePlay"); }
std::string LanguageHelper::GetSocialText() { return GetTextFromKey("Social"); }
std::string LanguageHelper::GetGuestText() { return GetTextFromKey("Guest"); }
std::string LanguageHelper::GetEndlessText() { return GetTextFromKey("Endless"); }
std::string LanguageHelper::GetTimeTrialText() { return GetTextFromKey("TimeTrial"); }
// Shares its key with GetDifficultyModeText, as does GetTwoWayText, so renaming either key means
// changing both places.
std::string LanguageHelper::GetOneWayText() { return GetTextFromKey("OneWay"); }
std::string LanguageHelper::GetTwoWayText() { return GetTextFromKey("TwoWay"); }
// "Evening" and "Night" are also the keys GetTimeOfDayText derives from its enum, so both routes
// look up the same entry.
std::string LanguageHelper::GetEveningText() { return GetTextFromKey("Evening"); }
std::string LanguageHelper::GetNightText() { return GetTextFromKey("Night"); }
std::string LanguageHelper::GetComingSoonText() { return GetTextFromKey("ComingSoon"); }
std::string LanguageHelper::GetTakenText() { return GetTextFromKey("Taken"); }
std::string LanguageHelper::GetDailyBonusReadySmallLettersText() { return GetTextFromKey("DailyBonusReadySmallLetters"); }
std::string LanguageHelper::GetGettingRustySmallLettersText() { return GetTextFromKey("GettingRustySmallLetters"); }
std::string LanguageHelper::GetMissedYouSmallLettersText() { return GetTextFromKey("MissedYouSmallLetters"); }
std::string LanguageHelper::GetCloudText() { return GetTextFromKey("Cloud"); }
std::string LanguageHelper::GetLocalText() { return GetTextFromKey("Local"); }
std::string LanguageHelper::GetSaveText() { return GetTextFromKey("Save"); }
std::string LanguageHelper::GetLoadText() { return GetTextFromKey("Load"); }
std::string LanguageHelper::GetDeleteText() { return GetTextFromKey("Delete"); }
// Load, save and delete each have a warning, a success and a failure text, nine keys in all; a
// fourth operation would need its own three.
std::string LanguageHelper::GetCloudLoadWarningText() { return GetTextFromKey("CloudLoadWarning"); }
std::string LanguageHelper::GetCloudSaveWarningText() { return GetTextFromKey("CloudSaveWarning"); }
std::string LanguageHelper::GetCloudDeleteWarningText() { return GetTextFromKey("CloudDeleteWarning"); }
std::string LanguageHelper::GetCloudLoadSuccessText() { return GetTextFromKey("CloudLoadSuccess"); }
std::string LanguageHelper::GetCloudSaveSuccessText() { return GetTextFromKey("CloudSaveSuccess"); }
std::string LanguageHelper::GetCloudDeleteSuccessText() { return GetTextFromKey("CloudDeleteSuccess"); }
std::string LanguageHelper::GetCloudLoadFailText() { return GetTextFromKey("CloudLoadFail"); }
std::string LanguageHelper::GetCloudSaveFailText() { return GetTextFromKey("CloudSaveFail"); }
std::string LanguageHelper::GetCloudDeleteFailText() { return GetTextFromKey("CloudDeleteFail"); }
std::string LanguageHelper::GetCloudNoDataText() { return GetTextFromKey("CloudNoData"); }
std::string LanguageHelper::GetSkipMissionText() { return GetTextFromKey("SkipMission"); }
// The getters from here on pass a single argument: a dictionary text "Level %1" with level 7 gives
// "Level 7", while a "%2" in it would stay as it is.
std::string LanguageHelper::GetLevelUpDescText(int level) { return Fill(GetTextFromKey("LevelUpDesc"), {Str(level)}); }
std::string LanguageHelper::GetTotalKeysText(int value) { return Fill(GetTextFromKey("TotalKeys"), {Str(value)}); }
// Only the digits are inserted, so a unit of time has to stand in the dictionary text.
std::string LanguageHelper::GetComplete_EarlyText(int time) { return Fill(GetTextFromKey("Complete_Early"), {Str(time)}); }
std::string LanguageHelper::GetMessageUnlockNeedKeyAndCashText(int value) { return Fill(GetTextFromKey("MessageUnlockNeedKeyAndCash"), {Str(value)}); }
std::string LanguageHelper::GetMessageUnlockNeedCashText(int value) { return Fill(GetTextFromKey("MessageUnlockNeedCash"), {Str(value)}); }
std::string LanguageHelper::GetMessageUnlockNeedKeyAndGoldText(int value) { return Fill(GetTextFromKey("MessageUnlockNeedKeyAndGold"), {Str(value)}); }
std::string LanguageHelper::GetMessageUnlockNeedGoldText(int value) { return Fill(GetTextFromKey("MessageUnlockNeedGold"), {Str(value)}); }
std::string LanguageHelper::GetRequireLevelText(int level) { return Fill(GetTextFromKey("RequireLevel"), {Str(level)}); }
// The number is printed as given with no offset added, so a caller counting from 0 must add 1
// itself to show the first mission as 1.
std::string LanguageHelper::GetMissionXText(int value) { return Fill(GetTextFromKey("MissionX"), {Str(value)}); }
std::string LanguageHelper::GetAwardCashText(int value) { return Fill(GetTextFromKey("AwardCash"), {Str(value)}); }
std::string LanguageHelper::GetAwardGoldText(int value) { return Fill(GetTextFromKey("AwardGold"), {Str(value)}); }
std::string LanguageHelper::GetPowerNeededText(int value) { return Fill(GetTextFromKey("PowerNeeded"), {Str(value)}); }
std::string LanguageHelper::GetPowerRecommendedText(int value) { return Fill(GetTextFromKey("PowerRecommended"), {Str(value)}); }
std::string LanguageHelper::GetCloudTotalCashText(int value) { return Fill(GetTextFromKey("CloudTotalCash"), {Str(value)}); }
std::string LanguageHelper::GetCloudTotalGoldText(int value) { return Fill(GetTextFromKey("CloudTotalGold"), {Str(value)}); }
std::string LanguageHelper::GetCloudUnlockedBikesText(int value) { return Fill(GetTextFromKey("CloudUnlockedBikes"), {Str(value)}); }
std::string LanguageHelper::GetMessageSkipMissionText(int value) { return Fill(GetTextFromKey("MessageSkipMission"), {Str(value)}); }

}  // namespace game
