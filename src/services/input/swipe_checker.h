#pragma once

#include "services/game.h"

namespace Mossgrove {

/// Turns each touch into at most one swipe, however slow, and leads a trail behind the finger.
class SwipeChecker : public Component {
public:
    enum class SwipeDirection { NONE = 0, UP = 1, DOWN = 2, LEFT = 3, RIGHT = 4 };

    Ref<TrailRenderer> swipeTrail;
    float mininumTime = 0.03f;  ///< the shortest swipe: a length in world units, despite its name
    float dirThreshold = 0.1f;  ///< how much of a swipe has to run along an axis, from 0 to 1
    DATA_FIELDS(SwipeChecker, (Component), swipeTrail, mininumTime, dirThreshold)

    /// Loses all its subscribers when a checker is disabled.
    static inline Event<SwipeDirection> OnSwipe;

    int Order() const override { return -10; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BeginSwipe(Vec2 position);
    void EndSwipe(Vec2 position);
    Routine LeadTrail();
    SwipeDirection Classify(Vec2 gesture) const;

    RoutineHandle swipeRoutine;
    Vec2 startPos{0};
};

}  // namespace Mossgrove
