#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A panel the keyboard and gamepad can move in. Selectables take the focus only under an active
// scope that is navigable (the nearest scope above them decides), and only where a click would
// reach them, so a popup's backdrop keeps the focus off what lies below it. `screenName` names the
// screen for tools and bug reports; a HUD that must keep the arrows for riding is a scope that is
// not navigable.
class FocusScope : public Component {
public:
    std::string screenName;
    bool navigable = true;
    // A bar kept over the screens (a header) rather than a screen: its selectables take the focus
    // beside the screen's, but it is never the top screen.
    bool overlay = false;
    // Where the focus lands when this scope comes up; the top-left selectable when unset.
    Ref<Selectable> firstSelected;
};

}  // namespace engine
