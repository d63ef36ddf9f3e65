/*
 * Turns touches into swipe events. The start of a touch stores its position in startPos and starts
 * a routine that leads the trail; its end stops that routine, measures the way from startPos and
 * raises OnSwipe if it is long enough.
 */
#include "services/input/swipe_checker.h"

#include "services/input/input_manager.h"

namespace Mossgrove {

void SwipeChecker::OnEnable() {
    InputManager& input = *InputManager::Instance();
    input.OnStartTouch.Subscribe(WhileEnabled(), [this](Vec2 position, float) { BeginSwipe(position); });
    input.OnEndTouch.Subscribe(WhileEnabled(), [this](Vec2 position, float) { EndSwipe(position); });
}

void SwipeChecker::OnDisable() {
    swipeRoutine.Stop();
    OnSwipe.Clear();
}

void SwipeChecker::BeginSwipe(Vec2 position) {
    startPos = position;
    if (!swipeTrail) return;
    // The last touch may have ended unheard, while the input was paused.
    swipeRoutine.Stop();
    swipeTrail->Clear();
    swipeRoutine = StartRoutine(LeadTrail());
}

// Has no end of its own: it runs until swipeRoutine is stopped, by the end of the touch, the next
// start or OnDisable.
Routine SwipeChecker::LeadTrail() {
    while (true) {
        swipeTrail->Object().SetPosition(InputManager::Instance()->PrimaryPosition());
        co_await NextFrame();
    }
}

void SwipeChecker::EndSwipe(Vec2 position) {
    swipeRoutine.Stop();
    if (swipeTrail) swipeTrail->Object().SetPosition(position);
    const Vec2 gesture = position - startPos;
    if (glm::length(gesture) >= mininumTime) OnSwipe.Raise(Classify(gesture));
}

SwipeChecker::SwipeDirection SwipeChecker::Classify(Vec2 gesture) const {
    using enum SwipeDirection;
    constexpr float tooShortToPoint = 1e-5f;
    // A diagonal that passes for two directions counts as the earlier one.
    constexpr std::pair<Vec2, SwipeDirection> axes[] = {
        {Directions::up, UP}, {Directions::left, LEFT}, {Directions::right, RIGHT}, {Directions::down, DOWN}};

    const float length = glm::length(gesture);
    // A zero vector stands in for a gesture too short to divide by; it scores 0 on all four axes,
    // which a positive threshold turns into NONE.
    const Vec2 direction = length > tooShortToPoint ? gesture / length : Vec2{0};
    // With a threshold of 0.1, (-3, 1) becomes about (-0.95, 0.32) and counts as UP, because up is
    // tried before left.
    for (const auto& [axis, code] : axes)
        if (glm::dot(direction, axis) >= dirThreshold) return code;
    return NONE;
}

}  // namespace Mossgrove
