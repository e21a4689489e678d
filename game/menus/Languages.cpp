/*
 * Keeps the fixed table of menu languages and answers lookups in it by dictionary name, scanning
 * from the top.
 */
#include "game/menus/Languages.h"

#include <algorithm>

namespace game {

const std::vector<Languages::Entry>& Languages::All() {
    // Built on the first call and kept until the program ends, so the returned reference can be
    // held.
    static const std::vector<Entry> all = {
        {"English", "English"},     {"Chinese", "中文"},         {"Danish", "Dansk"},
        {"Dutch", "Nederlands"},    {"French", "Français"},      {"German", "Deutsch"},
        {"Hungarian", "Magyar"},    {"Indonesian", "Indonesia"}, {"Italian", "Italiano"},
        {"Japanese", "日本語"},     {"Korean", "한국어"},        {"Polish", "Polski"},
        {"Portuguese", "Português"}, {"Romanian", "Română"},     {"Russian", "Русский"},
        {"Spanish", "Español"},     {"Swedish", "Svenska"},      {"Turkish", "Türkçe"},
    };
    return all;
}

bool Languages::IsKnown(const std::string& name) {
    // Compares the dictionary name exactly, so "German" is known while "german" and "Deutsch" are
    // not.
    return std::any_of(All().begin(), All().end(), [&](const Entry& e) { return e.name == name; });
}

std::string Languages::NativeName(const std::string& name) {
    for (const Entry& e : All())
        if (e.name == name) return e.nativeName;
    return name;
}

}  // namespace game
