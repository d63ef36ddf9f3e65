/*
 * Plays tweens and sequences along a position in seconds. Each frame the runner calls Advance on
 * the tweens it owns, which turns the delta into a new position for Seek. Seek begins the tween on
 * its first call, writes the property through Apply, passes the time down to the children and then
 * reports completion. Kill just marks a tween, and the runner erases it after its loop, so
 * callbacks may kill freely.
 */
#include "engine/tween/tween_state.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/time_tolerance.h"

namespace Engine {
namespace {

// Snaps to the end within the tolerance, so that rounding can't leave a tween a hair short of
// `position >= Duration()`.
double ClampTime(double time, double duration) {
    return time > duration - timeTolerance ? duration : std::max(0.0, time);
}

// Asks about every level, so a child can die while its sequence plays on.
void KillWithin(TweenState& tween, const std::function<bool(const TweenState&)>& unwanted) {
    if (unwanted(tween)) tween.Kill();
    for (const auto& child : tween.children) KillWithin(*child.tween, unwanted);
}

}  // namespace

double TweenState::Duration() const { return passes < 0 ? INFINITY : seconds * passes; }

void TweenState::Advance(double delta) {
    // A zero delta still gets through when the duration is 0, so an instant tween finishes while
    // time stands still. Nested tweens are moved by their sequence instead.
    if (!IsAlive() || !playing || nested || (delta <= 0 && Duration() > 0)) return;
    if (!backwards) {
        Seek(ClampTime(position + delta, Duration()), true);
    } else {
        Seek(position - delta < timeTolerance ? 0 : position - delta, false);
        playing = position > 0;
        if (!playing && IsAlive()) onRewind();
    }
    if (!playing && !keep) Kill();
}

void TweenState::Seek(double time, bool forwards) {
    if (IsAlive() && !std::exchange(begun, true)) {
        // Read at the first Seek, not at creation, so a tween late in a sequence sets off from
        // where the earlier ones left the property.
        if (property.get && !from) from = property.get();
        onStart();
    }
    // Asked again, because onStart may have killed the tween or its target.
    if (!IsAlive()) return;
    position = time;
    if (property.get) Apply();
    SeekChildren(forwards);
    if (!forwards) {
        completed = false;
    } else if (IsAlive() && position >= Duration() && !std::exchange(completed, true)) {
        playing = false;
        // A copy, since the callback may give the tween another.
        const Callback callback = onComplete;
        callback();
    }
}

float TweenState::Progress() const {
    const bool atEnd = position >= Duration() || seconds <= 0;
    // At the very end this is the last pass, fully done, not the start of another. With 2 seconds
    // and 3 passes, position 5 is pass 2 at 0.5, and position 6 is pass 2 at 1.
    const double pass = atEnd ? std::max(0, passes - 1) : std::floor(position / seconds);
    const auto within = static_cast<float>(atEnd ? 1 : position / seconds - pass);
    if (loop == Loop::Yoyo && std::fmod(pass, 2) == 1) return Eased(ease, 1 - within);
    return Eased(ease, within) + static_cast<float>(loop == Loop::Incremental ? pass : 0);
}

void TweenState::Apply() {
    const float progress = Progress();
    const Vec4 start = from.value_or(Vec4{0});
    Vec4 offset = (relative ? to : to - start) * progress;
    if (detour && position < Duration()) offset += detour(static_cast<float>(position / seconds));

    // Passes on just the change since the last call: an offset of 5 after 3 nudges by 2. Other
    // tweens can thus add to the same property.
    if (ComesBack())
        property.nudge(offset - std::exchange(added, offset));
    else if (relative)
        property.set(property.get() + (offset - std::exchange(added, offset)));
    else
        property.set(progress == 1 ? to : start + offset);
}

void TweenState::SeekChildren(bool forwards) {
    const double time = ease == Ease::Linear ? position : Progress() * seconds;
    for (size_t i = 0; i < children.size() && IsAlive(); ++i) {
        // The copy holds the child while its callbacks run. Going backwards, later children are
        // undone before earlier ones.
        const auto [at, child] = children[forwards ? i : children.size() - 1 - i];
        // A child that has not begun waits for its time, and playing backwards does not begin it.
        if (!child->begun && (time < at - timeTolerance || !forwards)) continue;
        const double childTime = ClampTime(time - at, child->Duration());
        if (!child->begun || childTime != child->position) child->Seek(childTime, forwards);
    }
}

void TweenState::Kill() {
    // Takes back what is still added. This has to come before `killed` is set, since IsAlive would
    // then be false.
    if (IsAlive() && ComesBack() && added != Vec4{0}) property.nudge(-std::exchange(added, Vec4{0}));
    killed = true;
    for (const Child& child : children) child.tween->Kill();
}

std::weak_ptr<TweenState> TweenRunner::Add(TweenState tween) {
    return tweens.emplace_back(std::make_shared<TweenState>(std::move(tween)));
}

void TweenRunner::Advance() {
    // The count is fixed first, so tweens added by callbacks wait for the next frame. Indexing
    // survives the vector growing under the loop.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        Guarded(tween.target.Get(),
                [&] { tween.Advance(tween.realTime ? Time().RealDelta() : Time().Delta()); });
    }
    // A sequence that dies with its owner must still take its wobbles off the targets that live on.
    for (const auto& tween : tweens)
        if (!tween->IsAlive()) tween->Kill();
    std::erase_if(tweens, [](const auto& tween) { return tween->killed || tween->nested; });
}

void TweenRunner::KillIf(const std::function<bool(const TweenState&)>& unwanted) {
    for (const auto& tween : tweens) KillWithin(*tween, unwanted);
}

}  // namespace Engine
