#pragma once

#include "services/game.h"

namespace Mossgrove {

/// Drives its object's Animator, and never restarts the state that it played last.
class AnimatorManager : public Component {
public:
    DATA_FIELDS(AnimatorManager, (Component))

    Ref<Animator> GetAnimator() const { return Object().Get<Animator>(); }
    /// An empty set leaves the present one.
    void SetAnimator(const Ref<AnimationSet>& anim) const {
        if (anim) GetAnimator()->controller = anim;
    }
    void TurnOn() const { GetAnimator()->SetEnabled(true); }
    void TurnOff() const { GetAnimator()->SetEnabled(false); }
    void Freeze() const { GetAnimator()->speed = 0; }
    void Resume() const { GetAnimator()->speed = 1; }
    float GetAnimationLength() const { return GetAnimator()->CurrentLength(); }

    void ChangeAnimatorState(const AnimationClip& newState) { ChangeAnimatorState(newState.name); }
    void ChangeAnimatorState(const std::string& newState) {
        if (newState == currentState) return;
        currentState = newState;
        Log::Info("{}", newState);
        GetAnimator()->Play(newState);
    }

private:
    std::string currentState;
};

}  // namespace Mossgrove
