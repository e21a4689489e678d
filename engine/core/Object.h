#pragma once
#include <memory>
#include <string>

namespace engine {

// Base of everything that lives in a scene. Destruction is deferred to the end of the
// frame; `Ref` notices when the memory is really gone.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    // True once Destroy was requested (the object may still be in memory until frame end).
    bool IsDestroyed() const { return destroyRequested_; }

    std::weak_ptr<int> LifeToken() const { return life_; }

protected:
    bool destroyRequested_ = false;

private:
    std::shared_ptr<int> life_;
    int instanceId_;
};

// Weak reference to an Object: null once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* p) : ptr_(p) {  // NOLINT: implicit on purpose, like a plain pointer
        if (p) life_ = p->LifeToken();
    }
    // Through Object: a derived class may have its own static IsDestroyed.
    T* get() const {
        return (ptr_ && !life_.expired() && !static_cast<const Object*>(ptr_)->IsDestroyed()) ? ptr_ : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<int> life_;
};

}  // namespace engine
