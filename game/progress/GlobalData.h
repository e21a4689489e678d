#pragma once

namespace game {

// Two app-level plain entries.
class GlobalData {
public:
    // The locale number of LocalizedManager; -1 until a language has been chosen.
    static int Language();
    static void SetLanguage(int value);
    static bool Reviewed();
    static void SetReviewed(bool value);
};

}  // namespace game
