#include "engine/core/Routine.h"

#include <new>
#include <vector>

#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr std::size_t kGrain = 64;
constexpr std::size_t kKept = 8192;  // larger frames come from the heap each time

// Kept frames by size class; freed with the thread.
struct FramePool {
    std::vector<void*> free[kKept / kGrain];
    std::size_t made[kKept / kGrain] = {};  // frames of each class taken from the heap
    ~FramePool() {
        for (auto& list : free)
            for (void* p : list) ::operator delete(p);
    }
};

FramePool& Pool() {
    thread_local FramePool pool;
    return pool;
}

}  // namespace

void* RoutineFrames::Take(std::size_t size) {
    const std::size_t grains = (size + kGrain - 1) / kGrain;
    if (!RoutineFrames::pooled || grains == 0 || grains > kKept / kGrain) return ::operator new(size);
    FramePool& pool = Pool();
    std::vector<void*>& list = pool.free[grains - 1];
    if (list.empty()) {
        // The list gets room for every frame of its class now, while the heap is used anyway, so
        // that giving frames back never grows it.
        const std::size_t made = ++pool.made[grains - 1];
        if (list.capacity() < made) list.reserve(made * 2);
        return ::operator new(grains * kGrain);
    }
    void* frame = list.back();
    list.pop_back();
    return frame;
}

void RoutineFrames::Give(void* frame, std::size_t size) noexcept {
    const std::size_t grains = (size + kGrain - 1) / kGrain;
    if (!RoutineFrames::pooled || grains == 0 || grains > kKept / kGrain) {
        ::operator delete(frame);
        return;
    }
    std::vector<void*>& list = Pool().free[grains - 1];
    try {
        list.push_back(frame);
    } catch (...) {
        ::operator delete(frame);
    }
}

using K = RoutineWait::Kind;

detail::WaitAwaiter WaitForSeconds(float s) { return {{K::Seconds, Time::timeAsDouble() + s, {}}}; }
detail::WaitAwaiter WaitForSecondsRealtime(float s) { return {{K::RealSeconds, Time::realtimeAsDouble() + s, {}}}; }
detail::WaitAwaiter NextFrame() { return {{K::NextFrame, 0, {}}}; }
detail::WaitAwaiter WaitForEndOfFrame() { return {{K::EndOfFrame, 0, {}}}; }
detail::WaitAwaiter WaitForFixedUpdate() { return {{K::FixedUpdate, 0, {}}}; }
detail::WaitAwaiter detail::MakeWait(K kind, std::function<bool()> p) { return {{kind, 0, std::move(p)}}; }

}  // namespace engine
