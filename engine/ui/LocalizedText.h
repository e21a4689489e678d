#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {

// Keeps the Text of its object in the selected locale: the string `key` of `table`, refreshed
// whenever another locale is selected.
class LocalizedText : public Component {
public:
    std::string table;
    std::string key;

    void Refresh();
    void OnEnable() override { Refresh(); }
    void Update() override;

private:
    unsigned shownVersion_ = ~0u;
};

}  // namespace engine
