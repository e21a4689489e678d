#pragma once
#include <string>
#include <vector>

namespace game {

// The 18 dictionary languages the settings offer, by dictionary name, each with its own name for
// itself as the language list shows it.
class Languages {
public:
    struct Entry {
        std::string name;
        std::string nativeName;
    };
    static const std::vector<Entry>& All();
    static bool IsKnown(const std::string& name);
    // Its own name, or the name itself for an unknown one.
    static std::string NativeName(const std::string& name);
};

}  // namespace game
