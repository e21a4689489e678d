/*
 * Builds coroutines that wait on the engine's clock or frames and then call the given action. The
 * actions are taken by value, so each routine keeps its own copy while suspended; whatever an
 * action captures by reference must still outlive the routine.
 */
#include "game/common/DelayCallMaster.h"

namespace game {

namespace {
engine::detail::WaitAwaiter Wait(float seconds, bool unscaled) {
    return unscaled ? engine::WaitForSecondsRealtime(seconds) : engine::WaitForSeconds(seconds);
}
}  // namespace

engine::Routine DelayCallMaster::WaitAndDoIE(float time, std::function<void()> OnComplete, bool isUsingUnscaleTime) {
    co_await Wait(time, isUsingUnscaleTime);
    // Calling an empty std::function would throw, hence the test here and in the other routines.
    if (OnComplete) OnComplete();
}

engine::Routine DelayCallMaster::RepeatCall(float timeRate, std::function<void(int)> action, bool isUsingUnscaleTime) {
    for (int i = 0;; ++i) {
        if (action) action(i);
        co_await Wait(timeRate, isUsingUnscaleTime);
    }
}

engine::Routine DelayCallMaster::RepeatCall(float timeRate, std::function<void()> action, bool isUsingUnscaleTime) {
    for (;;) {
        if (action) action();
        co_await Wait(timeRate, isUsingUnscaleTime);
    }
}

engine::Routine DelayCallMaster::RepeatCall(float timeRate, int callTimes, std::function<void(int)> action,
                                            bool isUsingUnscaleTime) {
    // Three calls at a rate of 2 s happen at 0, 2 and 4 s, and the routine ends at 6 s. Zero or
    // fewer calls end it at once.
    for (int i = 0; i < callTimes; ++i) {
        if (action) action(i);
        co_await Wait(timeRate, isUsingUnscaleTime);
    }
}

engine::Routine DelayCallMaster::WaitForEndOfFrame(std::function<void()> action) {
    co_await engine::WaitForEndOfFrame();
    if (action) action();
}

engine::Routine DelayCallMaster::WaitForFrame(std::function<void()> action, int frame) {
    for (int i = 0; i < frame; ++i) co_await engine::NextFrame();
    if (action) action();
}

}  // namespace game
