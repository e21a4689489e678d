/*
 * Implements the handles through which callers configure, control and query a tween or build a
 * sequence. A handle holds only a weak reference, so each call first looks up the core and falls
 * back to doing nothing, or to a neutral answer, when it is dead. Setters write fields that the
 * core reads on its next update, while the calls that jump in time go through TweenCore::Goto and
 * can fire callbacks before they return. Sequence calls vet the tween first, then pass it to the
 * SequenceCore, which refuses items once it has run.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenCore.h"

namespace engine {

namespace {
// The live core behind a handle, or null when it was killed.
TweenCore* Live(const std::weak_ptr<TweenCore>& w, std::shared_ptr<TweenCore>& hold) {
    // The caller's `hold` keeps the core alive for the whole call, even if a callback makes its
    // owner let go of it.
    hold = w.lock();
    return hold && !hold->killed ? hold.get() : nullptr;
}
}  // namespace

// Dead and empty handles both give null, so operator== treats them as equal.
std::shared_ptr<TweenCore> Tween::core() const {
    auto c = core_.lock();
    return c && !c->killed ? c : nullptr;
}

bool Tween::IsActive() const { return core() != nullptr; }

bool Tween::IsPlaying() const {
    auto c = core();
    return c && c->Playing();
}

bool Tween::IsComplete() const {
    auto c = core();
    return c && c->complete;
}

float Tween::Elapsed(bool includeLoops) const {
    auto c = core();
    if (!c) return 0;
    // Position counts the delay, so it is negative here while the delay runs and is held at 0.
    float played = std::max(0.0f, c->position - c->delay);
    if (includeLoops) return played;
    float d = c->LoopDuration();
    if (d <= 0) return 0;
    // At the very end fmod would wrap to 0. Three loops of 2 seconds play for 6, and fmod(6, 2) is
    // 0, but the tween stands at the end of a loop, so 2 is returned.
    if (c->complete) return d;
    return std::fmod(played, d);
}

float Tween::Duration(bool includeLoops) const {
    auto c = core();
    if (!c) return 0;
    if (!includeLoops) return c->LoopDuration();
    return c->FullDuration() - c->delay;
}

float Tween::Delay() const {
    auto c = core();
    return c ? c->delay : 0;
}

int Tween::CompletedLoops() const {
    auto c = core();
    return c ? c->completedLoops : 0;
}

Tween& Tween::SetEase(Ease ease) {
    std::shared_ptr<TweenCore> hold;
    // The cast gives null for a dead handle and for a sequence alike, so easing a sequence has no
    // effect.
    if (auto* t = dynamic_cast<Tweener*>(Live(core_, hold))) {
        t->ease = ease;
        // A curve takes precedence over `ease`, so it must be cleared for the new ease to show.
        t->curve = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    std::shared_ptr<TweenCore> hold;
    if (auto* t = dynamic_cast<Tweener*>(Live(core_, hold))) {
        t->ease = ease;
        t->curve = nullptr;
        t->overshoot = overshootOrAmplitude;
        t->period = period;
    }
    return *this;
}

Tween& Tween::SetEase(EaseCurve curve) {
    std::shared_ptr<TweenCore> hold;
    // An empty curve hands control back to the `ease` set earlier.
    if (auto* t = dynamic_cast<Tweener*>(Live(core_, hold))) t->curve = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    std::shared_ptr<TweenCore> hold;
    // Fixed once the tween has started, because position includes the delay and changing it would
    // shift the tween along its own timeline.
    if (auto* c = Live(core_, hold); c && !c->started) c->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    std::shared_ptr<TweenCore> hold;
    if (auto* c = Live(core_, hold); c && !c->inSequence) {
        // Any negative count means endless, and 0 is raised to 1.
        c->loops = loops < 0 ? -1 : std::max(loops, 1);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    std::shared_ptr<TweenCore> hold;
    if (auto* c = Live(core_, hold)) c->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    std::shared_ptr<TweenCore> hold;
    if (auto* c = Live(core_, hold)) c->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    std::shared_ptr<TweenCore> hold;
    if (auto* c = Live(core_, hold)) c->targetKey = target;
    return *this;
}

Tween& Tween::SetLink(Object* owner) {
    std::shared_ptr<TweenCore> hold;
    if (auto* c = Live(core_, hold)) {
        c->link = Ref<Object>(owner);
        // Kept apart from `link` because an empty link alone could mean either never linked or
        // object destroyed; LinkDead needs to tell them apart. Passing null removes the tie.
        c->linked = owner != nullptr;
    }
    return *this;
}

// Each setter replaces the callback stored before; they do not add up.
#define LANESPLIT_TWEEN_CALLBACK(Name, field)                 \
    Tween& Tween::Name(std::function<void()> cb) {            \
        std::shared_ptr<TweenCore> hold;                      \
        if (auto* c = Live(core_, hold)) c->field = std::move(cb); \
        return *this;                                         \
    }
LANESPLIT_TWEEN_CALLBACK(OnStart, onStart)
LANESPLIT_TWEEN_CALLBACK(OnUpdate, onUpdate)
LANESPLIT_TWEEN_CALLBACK(OnStepComplete, onStepComplete)
LANESPLIT_TWEEN_CALLBACK(OnComplete, onComplete)
LANESPLIT_TWEEN_CALLBACK(OnKill, onKill)
#undef LANESPLIT_TWEEN_CALLBACK

void Tween::Kill(bool complete) {
    std::shared_ptr<TweenCore> hold;
    auto* c = Live(core_, hold);
    if (!c) return;
    // Endless loops have no end to jump to, and a dead link means the values would be written to a
    // destroyed object. If a callback kills the tween during the jump, the Kill below returns at
    // once.
    if (complete && c->loops >= 0 && !c->LinkDead()) c->Goto(c->FullDuration());
    c->Kill();
}

void Tween::Pause() {
    std::shared_ptr<TweenCore> hold;
    if (auto* c = Live(core_, hold)) c->paused = true;
}

void Tween::Play() {
    std::shared_ptr<TweenCore> hold;
    // Lifts only the pause. A completed tween stays where it is, since the manager skips it until
    // it is moved back.
    if (auto* c = Live(core_, hold)) c->paused = false;
}

void Tween::TogglePause() {
    std::shared_ptr<TweenCore> hold;
    if (auto* c = Live(core_, hold)) c->paused = !c->paused;
}

void Tween::Complete() {
    std::shared_ptr<TweenCore> hold;
    auto* c = Live(core_, hold);
    if (!c || c->loops < 0 || c->inSequence || c->LinkDead()) return;
    c->Goto(c->FullDuration());
    // The manager passes over complete tweens, so its own auto-kill would not reach this one.
    if (c->autoKill) c->Kill();
}

void Tween::Restart() {
    std::shared_ptr<TweenCore> hold;
    auto* c = Live(core_, hold);
    if (!c || c->inSequence || c->LinkDead()) return;
    // Reset here because Goto(0) returns early while a delay is pending and would leave the old
    // count. `started` stays set, so the start values captured the first time are reused and
    // OnStart does not fire again.
    c->completedLoops = 0;
    c->complete = false;
    c->paused = false;
    c->Goto(0);
}

void Tween::Goto(float time, bool andPlay) {
    std::shared_ptr<TweenCore> hold;
    auto* c = Live(core_, hold);
    if (!c || c->inSequence || c->LinkDead()) return;
    c->Goto(c->delay + std::max(0.0f, time));
    // Set after the move, so `andPlay` overrides any pause or play made by a callback during it.
    c->paused = !andPlay;
}

// The closure copies the handle, not the core, so waiting does not keep the tween alive. A dead
// tween ends the wait on the first check; an endless one ends it only by being killed.
detail::WaitAwaiter Tween::WaitForCompletion() const {
    // Built here, outside any co_await, so the closure owning the tween may be a temporary.
    return detail::MakeWait(RoutineWait::Kind::Until, [self = *this] { return !self.IsActive() || self.IsComplete(); });
}

SequenceCore* Sequence::seq() const {
    auto c = core_.lock();
    return c && !c->killed ? dynamic_cast<SequenceCore*>(c.get()) : nullptr;
}

namespace {
// A tween can join one timeline once, and only before it has run.
std::shared_ptr<TweenCore> Joinable(const Tween& t, const SequenceCore* into) {
    // Comparing with `into` stops a sequence from being added to itself. The everUpdated test is
    // stricter than `started`, as the first Goto sets it even while the delay is still running.
    auto c = t.core();
    if (!c || c.get() == into || c->inSequence || c->everUpdated) {
        Debug::LogWarning("tween: only a fresh tween can be added to a sequence");
        return nullptr;
    }
    return c;
}
void Refused() { Debug::LogWarning("tween: a sequence takes no items once it has started"); }
}  // namespace

// Uses the timeline's length at the time of the call as the start, so the order of calls matters.
Sequence& Sequence::Append(Tween t) {
    if (auto* s = seq())
        if (auto c = Joinable(t, s))
            if (!s->Add(s->End(), c)) Refused();
    return *this;
}

Sequence& Sequence::Insert(float atTime, Tween t) {
    if (auto* s = seq())
        if (auto c = Joinable(t, s))
            if (!s->Add(atTime, c)) Refused();
    return *this;
}

// Shares the start of an earlier item instead of the timeline's end, so the two run side by side.
Sequence& Sequence::Join(Tween t) {
    if (auto* s = seq())
        if (auto c = Joinable(t, s))
            if (!s->Add(s->LastStart(), c)) Refused();
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = seq())
        if (!s->AddInterval(seconds)) Refused();
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> cb) {
    if (auto* s = seq())
        if (!s->AddCallback(s->End(), std::move(cb))) Refused();
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> cb) {
    if (auto* s = seq())
        if (!s->AddCallback(atTime, std::move(cb))) Refused();
    return *this;
}

}  // namespace engine
