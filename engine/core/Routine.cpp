#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace engine {

using K = RoutineWait::Kind;

detail::WaitAwaiter WaitForSeconds(float s) { return {{K::Seconds, Time::timeAsDouble() + s, {}}}; }
detail::WaitAwaiter WaitForSecondsRealtime(float s) { return {{K::RealSeconds, Time::realtimeAsDouble() + s, {}}}; }
detail::WaitAwaiter NextFrame() { return {{K::NextFrame, 0, {}}}; }
detail::WaitAwaiter WaitForEndOfFrame() { return {{K::EndOfFrame, 0, {}}}; }
detail::WaitAwaiter WaitForFixedUpdate() { return {{K::FixedUpdate, 0, {}}}; }
detail::WaitAwaiter detail::MakeWait(K kind, std::function<bool()> p) { return {{kind, 0, std::move(p)}}; }

}  // namespace engine
