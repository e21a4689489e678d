#pragma once
#include <functional>

#include "engine/core/Routine.h"

namespace game {

// Factories of timed routines. The caller starts the routine on one of its components
// (StartCoroutine) and may stop it through the handle it gets back; a stopped routine never
// calls its action. Unscaled routines count real time, so they run during a pause.
class DelayCallMaster {
public:
    // Waits `time` seconds, then calls OnComplete (if set).
    static engine::Routine WaitAndDoIE(float time, std::function<void()> OnComplete, bool isUsingUnscaleTime = false);
    // Calls action(0), action(1), … at once and then every `timeRate` seconds, without end.
    static engine::Routine RepeatCall(float timeRate, std::function<void(int)> action, bool isUsingUnscaleTime = false);
    static engine::Routine RepeatCall(float timeRate, std::function<void()> action, bool isUsingUnscaleTime = false);
    // Calls action(0) … action(callTimes − 1), the first at once; ends one period after the last.
    static engine::Routine RepeatCall(float timeRate, int callTimes, std::function<void(int)> action,
                                      bool isUsingUnscaleTime = false);
    // Calls action at the end of the current frame.
    static engine::Routine WaitForEndOfFrame(std::function<void()> action);
    // Skips `frame` frames, then calls action (at once when frame <= 0).
    static engine::Routine WaitForFrame(std::function<void()> action, int frame);
};

}  // namespace game
