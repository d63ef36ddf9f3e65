#pragma once

#include <vector>

#include "engine/core/fault.h"
#include "engine/core/per_launch.h"
#include "engine/tween/tween.h"

namespace Engine {

/// What a tween changes. It is only touched while the tween's target lives.
struct TweenProperty {
    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    /// Adds to what is drawn, and leaves the value alone.
    std::function<void(Vec4)> nudge;
};

/// A tween, a sequence (it has children) or a callback within one (it has neither those nor a property).
struct TweenState {
    struct Child {
        double at;
        std::shared_ptr<TweenState> tween;
    };

    Owner target;
    TweenProperty property;
    Vec4 to{0};
    double seconds = 0;
    Ease ease = Ease::OutQuad;
    /// Added to the straight path from `from` to `to`, for a share of the time.
    std::function<Vec4(float)> detour;
    bool onlyWobbles = false;

    int passes = 1;
    Loop loop = Loop::Restart;
    bool relative = false, realTime = false, keep = false;
    std::optional<Vec4> from;
    Callback onStart, onComplete, onRewind;
    std::vector<Child> children;

    double position = 0;
    Vec4 added{0};  ///< so far, by a relative or wobbling tween
    bool begun = false, completed = false, backwards = false, playing = true, killed = false, nested = false;

    bool IsAlive() const { return !killed && target; }
    double Duration() const;
    /// Moves a tween that is in no sequence on by a frame.
    void Advance(double delta);
    void Seek(double time, bool forwards);
    void Kill();

private:
    bool ComesBack() const { return onlyWobbles || (loop == Loop::Yoyo && (passes < 0 || passes % 2 == 0)); }
    float Progress() const;
    void Apply();
    void SeekChildren(bool forwards);
};

/// Owns the tweens that are in no sequence, and advances them once a frame.
class TweenRunner : public Service<TweenRunner> {
public:
    std::weak_ptr<TweenState> Add(TweenState tween);
    void Advance();
    void KillIf(const std::function<bool(const TweenState&)>& unwanted);

private:
    std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace Engine
