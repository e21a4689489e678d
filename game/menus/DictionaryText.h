#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

// A label whose text is the dictionary text of `key`, set when it wakes and again whenever the
// player picks another language.
class DictionaryText : public engine::Component {
public:
    std::string key;

    void Awake() override { Refresh(); }
    void Refresh();
    // Every localised label of the loaded scenes, after a change of language.
    static void RefreshAll();
};

}  // namespace game
