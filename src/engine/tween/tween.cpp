/*
 * Implements the handles through which callers set up and steer tweens. A handle holds a weak
 * pointer to its state, and its setters go through With, which skips the change for a dead tween
 * but still returns a handle, so chained calls go on working. A sequence is such a state too,
 * without a property but with children sorted by their starting time.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/routine.h"
#include "engine/tween/tween_state.h"

namespace Engine {
namespace {

/// Changes a tween if it is still alive, and hands it on.
template <class Change>
Tween With(const std::weak_ptr<TweenState>& state, Change change) {
    // Both tests are needed: a killed state can still be in memory while something else holds it.
    if (const auto tween = state.lock(); tween && tween->IsAlive()) change(*tween);
    return Tween(state);
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    return With(state, [&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::Loops(int passes, Loop loop) const {
    return With(state, [&](TweenState& tween) {
        // A sequence has no property to get. A nested tween's length has already been counted in
        // its sequence, so further passes would not fit.
        if (!tween.property.get || tween.nested)
            throw std::logic_error("only a tween that is in no sequence yet can loop");
        // Zero passes count as one; `forever`, being -1, goes through unchanged.
        tween.passes = passes == 0 ? 1 : passes;
        tween.loop = loop;
    });
}

Tween Tween::Relative(bool relative) const {
    return With(state, [&](TweenState& tween) { tween.relative = relative; });
}

Tween Tween::From(TweenValue start) const {
    return With(state, [&](TweenState& tween) {
        tween.from = start.value;
        // Written now, so the target does not show its old value until the next update.
        tween.property.set(start.value);
    });
}

Tween Tween::RealTime() const {
    return With(state, [](TweenState& tween) { tween.realTime = true; });
}

Tween Tween::Keep(bool keep) const {
    return With(state, [&](TweenState& tween) { tween.keep = keep; });
}

Tween Tween::OnStart(const Owner& owner, std::function<void()> callback) const {
    return With(state, [&](TweenState& tween) { tween.onStart = {owner, std::move(callback)}; });
}

Tween Tween::OnComplete(const Owner& owner, std::function<void()> callback) const {
    return With(state, [&](TweenState& tween) { tween.onComplete = {owner, std::move(callback)}; });
}

Tween Tween::OnRewind(const Owner& owner, std::function<void()> callback) const {
    return With(state, [&](TweenState& tween) { tween.onRewind = {owner, std::move(callback)}; });
}

void Tween::PlayBackwards() const {
    With(state, [](TweenState& tween) { tween.backwards = tween.playing = true; });
}

void Tween::Kill(bool complete) const {
    With(state, [&](TweenState& tween) {
        // An endless tween has no end to seek, so it stops where it is even with `complete`.
        if (complete && std::isfinite(tween.Duration())) tween.Seek(tween.Duration(), true);
        tween.Kill();
    });
}

bool Tween::IsAlive() const {
    const auto tween = state.lock();
    return tween && tween->IsAlive();
}

bool Tween::IsPlaying() const { return IsAlive() && state.lock()->playing; }

float Tween::Duration() const {
    const auto tween = state.lock();
    return tween ? static_cast<float>(tween->Duration()) : 0;
}

void Tween::await_suspend(std::coroutine_handle<> waiting) const {
    // The copied handle does not keep the tween alive, and a dead tween counts as not playing, so
    // killing it also ends the wait.
    SuspendUntil(waiting, [tween = *this] { return !tween.IsPlaying(); });
}

Sequence::Sequence(const Owner& owner)
    : Tween(TweenRunner::Current().Add({.target = owner, .ease = Ease::Linear})) {}

Sequence Sequence::Insert(float at, const Tween& tween) const {
    With(state, [&](TweenState& sequence) {
        const auto child = tween.state.lock();
        if (!child) return;
        child->nested = true;
        // Grows the sequence to the child's end: a child of 0.5 s placed at 1 stretches a sequence
        // of 1.2 s to 1.5 s. One that ends sooner changes nothing.
        sequence.seconds = std::max(sequence.seconds, at + child->Duration());
        // Keeps the children in order of time, and those with equal times in the order they were
        // added.
        const auto place = std::ranges::upper_bound(sequence.children, at, {}, &TweenState::Child::at);
        sequence.children.insert(place, {at, child});
    });
    return *this;
}

Sequence Sequence::InsertCallback(float at, std::function<void()> callback) const {
    With(state, [&](TweenState& sequence) {
        // The callback becomes the completion of an empty sequence, so it takes its place on the
        // time line as a child like the others.
        Insert(at, Sequence(sequence.target).OnComplete(sequence.target, std::move(callback)));
    });
    return *this;
}

}  // namespace Engine
