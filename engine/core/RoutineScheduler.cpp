/*
 * Holds the started routines in one list and, at each point of the frame, resumes those whose wait
 * is over. Start runs a routine to its first wait; later passes go through ResumeWhere, which
 * tests the wait and calls Step. Stopping, finishing and failing only mark an entry, and Collect
 * later frees it. Collect must run between passes, not from inside a routine, because erasing
 * entries shifts the indexes that ResumeWhere and Step still hold.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

using K = RoutineWait::Kind;

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
}

// If A awaits B and B awaits C, this returns C, the one really suspended on a wait. Resuming A
// directly would skip past its unfinished await.
Routine::Handle RoutineScheduler::Innermost(Routine::Handle h) {
    while (h.promise().wait.kind == K::Nested && h.promise().nested && !h.promise().nested.done())
        h = h.promise().nested;
    return h;
}

void RoutineScheduler::Step(size_t index) {
    // Entries are only appended while routines run, so the index stays valid; references do not.
    Routine::Handle top = entries_[index].handle;
    Routine::Handle inner = Innermost(top);
    // While set, a pass started from inside the routine skips this entry and Collect leaves its
    // frame alone.
    entries_[index].running = true;
    inner.resume();
    Entry& e = entries_[index];
    e.running = false;
    e.lastStepFrame = Time::frameCount();
    // A failure ends that routine only (nested failures have surfaced here already).
    if (auto err = top.promise().error) {
        top.promise().error = nullptr;
        try {
            std::rethrow_exception(err);
        } catch (const std::exception& ex) {
            Debug::LogError(std::string("routine failed: ") + ex.what());
        } catch (...) {
            Debug::LogError("routine failed");
        }
        e.stopped = true;
    }
    // When the inner routine ends, control passes to its parent within the same resume, so only
    // the outermost one decides whether the entry is finished.
    if (top.done()) e.stopped = true;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.valid()) return {};
    unsigned long long id = nextId_++;
    entries_.push_back(Entry{id, Ref<Component>(owner), routine.release(), Time::frameCount()});
    size_t index = entries_.size() - 1;
    Step(index);
    // A routine that ends, fails or is stopped before its first wait gives an empty handle. Ids
    // start at 1, so 0 matches no entry.
    return entries_[index].stopped ? RoutineHandle{} : RoutineHandle{id};
}

void RoutineScheduler::Stop(RoutineHandle h) {
    for (auto& e : entries_)
        if (e.id == h.id) e.stopped = true;
}

void RoutineScheduler::StopAll(const Component* owner) {
    // The second test also covers an owner already marked destroyed: its Ref then yields null,
    // which would not equal `owner`.
    for (auto& e : entries_)
        if (e.owner.get() == owner || !e.owner) e.stopped = true;
}

void RoutineScheduler::StopAllOnHierarchy(const GameObject* root) {
    for (auto& e : entries_) {
        Component* c = e.owner.get();
        if (!c || c->gameObject()->transform()->IsChildOf(root->transform())) e.stopped = true;
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle h) const {
    for (auto& e : entries_)
        if (e.id == h.id) return !e.stopped;
    return false;
}

int RoutineScheduler::Count() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e.stopped; }));
}

void RoutineScheduler::ResumeWhere(bool (*ready)(const RoutineWait&, const Entry&)) {
    // Index loop: resuming may start new routines (appended, picked up next pass).
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = entries_[i];
        if (e.stopped || e.running) continue;
        // A routine whose owner is gone is ended without being resumed, so its body does not run
        // on against a dead component.
        if (!e.owner) {
            e.stopped = true;
            continue;
        }
        // The innermost wait decides. Outer routines have kind Nested, which no pass accepts.
        const RoutineWait& w = Innermost(e.handle).promise().wait;
        if (ready(w, e)) Step(i);
    }
}

void RoutineScheduler::ResumeFixed() {
    // There is no frame check here, so a routine that waits for fixed updates in a loop can
    // advance once per fixed step, even with several steps in one frame.
    ResumeWhere([](const RoutineWait& w, const Entry&) { return w.kind == K::FixedUpdate; });
}

void RoutineScheduler::ResumeAfterUpdate() {
    ResumeWhere([](const RoutineWait& w, const Entry& e) {
        // Whatever it waits for, a routine suspended during this frame resumes next frame at the earliest.
        if (e.lastStepFrame == Time::frameCount()) return false;
        switch (w.kind) {
            case K::NextFrame: return true;
            // Frame times summed in float land a hair short of exact multiples.
            case K::Seconds: return Time::timeAsDouble() >= w.until - 1e-6;
            case K::RealSeconds: return Time::realtimeAsDouble() >= w.until - 1e-6;
            // With an empty predicate Until keeps waiting, while While ends at its first check.
            case K::Until: return w.predicate && w.predicate();
            case K::While: return !w.predicate || !w.predicate();
            default: return false;
        }
    });
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeWhere([](const RoutineWait& w, const Entry&) { return w.kind == K::EndOfFrame; });
}

void RoutineScheduler::Collect() {
    for (auto& e : entries_)
        if (e.stopped && !e.running && e.handle) {
            // Destroying the outer frame also frees the nested ones, since each awaiter in a frame
            // owns its child.
            e.handle.destroy();
            e.handle = {};
        }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](auto& e) { return !e.handle; }),
                   entries_.end());
}

}  // namespace engine
