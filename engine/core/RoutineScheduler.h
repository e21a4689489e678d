#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class GameObject;

// Owns the started routines and resumes them at the points of the frame they wait for.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    // Stops every routine whose owner sits on the object or below it.
    void StopAllOnHierarchy(const GameObject* root);
    bool IsRunning(RoutineHandle handle) const;
    int Count() const;

    void ResumeFixed();       // after a fixed step
    void ResumeAfterUpdate(); // game/real-time waits, next frame, until/while
    void ResumeEndOfFrame();
    void Collect();           // frees finished and stopped routines

private:
    struct Entry {
        unsigned long long id;
        Ref<Component> owner;
        Routine::Handle handle;
        int lastStepFrame;
        bool stopped = false;
        bool running = false;
    };
    void Step(size_t index);
    void ResumeWhere(bool (*ready)(const RoutineWait&, const Entry&));
    static Routine::Handle Innermost(Routine::Handle h);

    std::vector<Entry> entries_;
    unsigned long long nextId_ = 1;
};

}  // namespace engine
