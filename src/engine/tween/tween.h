#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"

namespace Engine {

struct TweenState;

enum class Loop { Restart, Yoyo, Incremental };

/// A number, a vector or a colour that a tween passes through.
struct TweenValue {
    TweenValue(float v) : value(v) {}
    TweenValue(Vec2 v) : value(v, 0, 0) {}
    TweenValue(Color v) : value(v.ToVector()) {}
    Vec4 value;
};

/// A handle to a change over time, made by the functions of Tweens and playing from the start. The tween dies
/// with its target, or when it completes; a handle to a dead one is harmless. `co_await` waits for its end.
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    /// OutQuad unless set; Linear for a sequence.
    Tween SetEase(Ease ease) const;
    /// Plays it `passes` times. An even or endless Yoyo comes back by itself, so it only adds to what is
    /// drawn (SceneObject::wobble, Graphic::flash) and never disturbs the value or other tweens of it.
    Tween Loops(int passes, Loop loop = Loop::Yoyo) const;
    /// The end value is an amount to add, on top of whatever else changes the target meanwhile.
    Tween Relative(bool relative = true) const;
    /// Sets the target to `start` at once, and plays from there.
    Tween From(TweenValue start) const;
    /// Runs on real time, through a pause.
    Tween RealTime() const;
    /// Stays alive when complete, so that it can be played backwards.
    Tween Keep(bool keep = true) const;

    Tween OnStart(const Owner& owner, std::function<void()> callback) const;
    Tween OnComplete(const Owner& owner, std::function<void()> callback) const;
    /// Runs when playing backwards reaches the start.
    Tween OnRewind(const Owner& owner, std::function<void()> callback) const;

    void PlayBackwards() const;
    /// Ends it where it is, or with `complete` at its end and with its callback.
    void Kill(bool complete = false) const;

    bool IsAlive() const;
    bool IsPlaying() const;
    /// In seconds, loops included.
    float Duration() const;

    bool await_ready() const { return !IsPlaying(); }
    void await_suspend(std::coroutine_handle<> waiting) const;
    static void await_resume() {}

protected:
    friend class Sequence;
    std::weak_ptr<TweenState> state;
};

/// Tweens and callbacks on one time line. It dies with its owner; a tween in it whose target has gone is
/// skipped. Give a tween its loops before adding it; a sequence itself does not loop.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Owner& owner);

    Sequence Insert(float at, const Tween& tween) const;
    /// After everything added so far.
    Sequence Append(const Tween& tween) const { return Insert(Duration(), tween); }
    /// Runs on behalf of the sequence's owner, and only when playing forwards.
    Sequence InsertCallback(float at, std::function<void()> callback) const;
};

}  // namespace Engine
