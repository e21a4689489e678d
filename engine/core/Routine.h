#pragma once
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

// What a suspended routine waits for. The scheduler reads it after each suspension.
struct RoutineWait {
    enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame, FixedUpdate, Until, While, Nested };
    Kind kind = Kind::NextFrame;
    double until = 0;                // for Seconds / RealSeconds: the time to reach
    std::function<bool()> predicate; // for Until / While
};

// Memory for routine frames: freed frames are kept, by size, for the next routine of that size,
// so starting routines in a steady ride takes nothing from the heap. Per thread.
class RoutineFrames {
public:
    // Sanitizer builds take every frame from the heap so that a use after free still shows.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    static constexpr bool pooled = false;
#else
    static constexpr bool pooled = true;
#endif
    static void* Take(std::size_t size);
    static void Give(void* frame, std::size_t size) noexcept;
};

// A timed routine: a C++20 coroutine that the engine resumes frame by frame.
// Created suspended; Component::StartCoroutine runs it to its first wait at once.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> nested;  // innermost routine being awaited
        std::coroutine_handle<promise_type> parent;
        std::exception_ptr error;

        static void* operator new(std::size_t size) { return RoutineFrames::Take(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { RoutineFrames::Give(frame, size); }

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            // Finishing a nested routine hands control back to the one awaiting it.
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                if (auto p = h.promise().parent) return p;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    bool valid() const { return static_cast<bool>(h_); }
    Handle release() { return std::exchange(h_, {}); }

    // Awaiting a routine runs it inside the awaiting one and resumes after it ends.
    struct NestedAwaiter {
        Handle child;
        Handle awaiting;
        bool await_ready() { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle h) {
            awaiting = h;
            child.promise().parent = h;
            h.promise().wait.kind = RoutineWait::Kind::Nested;
            h.promise().nested = child;
            return child;
        }
        // A failure inside the nested routine surfaces in the one awaiting it.
        void await_resume() {
            if (awaiting) {
                awaiting.promise().nested = {};
                awaiting.promise().wait.kind = RoutineWait::Kind::NextFrame;
            }
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
        ~NestedAwaiter() {
            if (child) child.destroy();
        }
    };
    NestedAwaiter operator co_await() && { return NestedAwaiter{release()}; }

private:
    Handle h_;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const {}
};
}  // namespace detail

// GCC 12 destroys an aggregate or closure twice when it is a temporary inside a co_await
// expression, so `co_await WaitWhile([tween] {...})` would free the tween's core twice. A closure
// that owns nothing (it captures references, pointers or plain values) has nothing to free twice,
// so waits take only those: capture an owning local by reference instead, or await a function
// that builds the wait (`tween.WaitForCompletion()`).
template <class F>
concept WaitPredicate = std::is_invocable_r_v<bool, std::decay_t<F>&> && std::is_trivially_destructible_v<std::decay_t<F>>;

namespace detail {
WaitAwaiter MakeWait(RoutineWait::Kind kind, std::function<bool()> predicate);
}

// Awaitables for use inside a Routine.
detail::WaitAwaiter WaitForSeconds(float seconds);          // game time (scaled)
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);  // real time, ignores time scale
detail::WaitAwaiter NextFrame();
detail::WaitAwaiter WaitForEndOfFrame();
detail::WaitAwaiter WaitForFixedUpdate();
template <WaitPredicate F>
detail::WaitAwaiter WaitUntil(F&& predicate) {
    return detail::MakeWait(RoutineWait::Kind::Until, std::forward<F>(predicate));
}
template <WaitPredicate F>
detail::WaitAwaiter WaitWhile(F&& predicate) {
    return detail::MakeWait(RoutineWait::Kind::While, std::forward<F>(predicate));
}

// Handle to a started routine; stopping a finished routine does nothing.
struct RoutineHandle {
    unsigned long long id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
