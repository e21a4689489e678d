/*
 * Folds the settings of the groups on an object and its ancestors into one answer, walking the
 * transform chain on each call. A null object, or one without groups, gets the neutral value: 1 or
 * true.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Visits the enabled groups from `obj` upward until one ignores its parents.
template <class F>
void ForGroups(const GameObject* obj, F visit) {
    for (const Transform* t = obj ? obj->transform() : nullptr; t; t = t->parent()) {
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            visit(*g);
            // Tested after the visit, so this group's own values still count.
            if (g->ignoreParentGroups) return;
        }
    }
}
}  // namespace

float CanvasGroup::AlphaAt(const GameObject* obj) {
    float a = 1;
    // Clamping first keeps an alpha of 2 from cancelling a parent's 0.5.
    ForGroups(obj, [&](const CanvasGroup& g) { a *= std::clamp(g.alpha, 0.0f, 1.0f); });
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject* obj) {
    bool ok = true;
    ForGroups(obj, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
    return ok;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* obj) {
    bool ok = true;
    ForGroups(obj, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
    return ok;
}

}  // namespace engine
