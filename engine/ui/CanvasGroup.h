#pragma once
#include "engine/core/Component.h"

namespace engine {

// Fades and gates a whole UI subtree. Groups combine down the hierarchy: alphas multiply and
// interactable / blocksRaycasts must hold in every group, up to and including a group that
// ignores its parents. Disabled groups do not count.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static float AlphaAt(const GameObject* obj);
    static bool InteractableAt(const GameObject* obj);
    static bool BlocksRaycastsAt(const GameObject* obj);
};

}  // namespace engine
