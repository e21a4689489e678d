#pragma once
#include <mutex>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/common/TypeName.h"

namespace game {

// App-wide single instance. The accessor may be reached from any thread (ad callbacks), hence
// the per-type lock; a second instance built by a scene removes its own object.
template <class T>
class SingletonComponent : public engine::Component {
public:
    static T* Instance() {
        std::lock_guard lock(mutex_);
        if (T* live = registered_.get()) return live;
        if (T* found = engine::GameObject::FindObjectOfType<T>()) {
            registered_ = found;
            return found;
        }
        T* created = engine::GameObject::Create(TypeName<T>())->template AddComponent<T>();
        // Awake may be deferred (inactive parent, batch creation); the accessor must not
        // hand out a second instance meanwhile.
        registered_ = created;
        return created;
    }

    static bool IsNull() {
        std::lock_guard lock(mutex_);
        return !registered_;
    }

    // Set by the scene that builds the object (before Awake) to keep it across scene loads.
    bool dontDestroyOnLoad = false;

protected:
    void Awake() final {
        {
            std::lock_guard lock(mutex_);
            T* self = static_cast<T*>(this);
            if (T* live = registered_.get(); live && live != self) {
                engine::GameObject::Destroy(gameObject());
                return;
            }
            registered_ = self;
        }
        if (dontDestroyOnLoad) engine::GameObject::DontDestroyOnLoad(gameObject());
        Init();
    }

    virtual void Init() {}

private:
    static inline std::recursive_mutex mutex_;
    static inline engine::Ref<T> registered_;
};

}  // namespace game
