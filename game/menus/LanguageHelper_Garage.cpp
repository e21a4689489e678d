/*
 * Looks up the labels for owning, applying, levels and days by key, running the text through Fill
 * where a value belongs in it.
 */
#include "game/menus/LanguageHelper.h"

namespace game {

// The one getter here whose argument is already a string, so it goes in without Str; an empty
// letter simply removes the mark.
std::string LanguageHelper::GetClassText(const std::string& rankLetter) { return Fill(GetTextFromKey("ClassX"), {rankLetter}); }
std::string LanguageHelper::GetSelectedText() { return GetTextFromKey("Selected"); }
std::string LanguageHelper::GetOwnedText() { return GetTextFromKey("Owned"); }
std::string LanguageHelper::GetLockText() { return GetTextFromKey("Lock"); }
std::string LanguageHelper::GetApplyText() { return GetTextFromKey("Apply"); }
std::string LanguageHelper::GetAppliedText() { return GetTextFromKey("Applied"); }
std::string LanguageHelper::GetReachLevelText(int level) { return Fill(GetTextFromKey("ReachLevelX"), {Str(level)}); }
std::string LanguageHelper::GetWatchAdText() { return GetTextFromKey("WatchAd"); }
std::string LanguageHelper::GetWatchProgressText(int watched, int total) {
    // With 2 of 5 watched, a text "%1/%2" becomes "2/5".
    return Fill(GetTextFromKey("WatchXOfY"), {Str(watched), Str(total)});
}
std::string LanguageHelper::GetLevelXText(int level) { return Fill(GetTextFromKey("LevelX"), {Str(level)}); }
std::string LanguageHelper::GetDayText(int day) { return Fill(GetTextFromKey("DayX"), {Str(day)}); }
std::string LanguageHelper::GetMissionCompleteText() { return GetTextFromKey("MissionComplete"); }

}  // namespace game
