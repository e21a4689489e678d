#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/common/TypeName.h"

namespace game {

// One instance per scene: each scene builds its own manager, and the accessor finds (or
// creates) the one of the scene that is loaded now. Main thread only.
template <class T>
class SingleComponent : public engine::Component {
public:
    static T* Instance() {
        if (T* live = cached_.get()) return live;
        T* found = engine::GameObject::FindObjectOfType<T>();
        if (!found) found = engine::GameObject::Create(TypeName<T>())->template AddComponent<T>();
        cached_ = found;
        return found;
    }

    static bool IsDestroyed() { return !cached_; }

private:
    static inline engine::Ref<T> cached_;
};

}  // namespace game
