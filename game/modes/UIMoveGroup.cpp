/*
 * Shows or hides five ride HUD movers with one call by forwarding to each mover's own Show or
 * Hide; pointers left unset are passed over.
 */
#include "game/modes/UIMoveGroup.h"

#include "game/modes/UIMover.h"

namespace game {

namespace {
template <class F>
void ForEach(std::initializer_list<UIMover*> movers, F f) {
    for (UIMover* m : movers)
        if (m) f(m);
}
}  // namespace

void UIMoveGroup::ShowRideGroups() {
    ForEach({uiMoverInfo, uiMoverSpeed, _btnPause, _bottomControlLeft, _bottomControlRight},
            [](UIMover* m) { m->Show(); });
}

void UIMoveGroup::HideRideGroups() {
    // Keep this list equal to the one in ShowRideGroups, or an element shown there stays on
    // screen.
    ForEach({uiMoverInfo, uiMoverSpeed, _btnPause, _bottomControlLeft, _bottomControlRight},
            [](UIMover* m) { m->Hide(); });
}

}  // namespace game
