/*
 * Holds app-wide state in inline statics, so all files that include it share one copy. Quit and
 * OpenURL merely record a request here for other code to read.
 */
#pragma once
#include <string>

namespace engine {

// Values follow the order from 0, so a language added in the middle renumbers those after it.
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
    Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
    Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
    Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
    ChineseTraditional, Hindi, Unknown
};

// Process-wide settings and facts about the running app.
class Application {
public:
    static inline int targetFrameRate = -1;
    static inline bool isPlaying = true;
    static inline bool runInBackground = false;
    static inline SystemLanguage systemLanguage = SystemLanguage::English;
    static inline std::string version = "1.0.0";
    static inline std::string platform = "Linux";
    static inline bool quitRequested = false;
    // Returns at once, so the caller's code runs on; nothing in this class resets the flag.
    static void Quit() { quitRequested = true; }
    static inline std::string OpenURLRequested;  // last URL the game asked to open (no browser here)
    // Holds one URL: a second call replaces the first.
    static void OpenURL(const std::string& url) { OpenURLRequested = url; }
};

class QualitySettings {
public:
    // Any int is kept as given, without a range check.
    static void SetQualityLevel(int level) { level_ = level; }
    static int GetQualityLevel() { return level_; }

private:
    static inline int level_ = 1;
};

}  // namespace engine
