/*
 * Feeds touches, mouse drags and keys into a staged scene and checks which input events come out.
 * Many tests add a word to a shared trace for each event, so one string comparison covers the
 * number and order of events as well as their kind. The first tests go through the scene's own
 * InputManager and swipe checker; the later ones build separate Controls to examine callbacks,
 * holds, masks and device lists without touching the manager's set.
 */
#include "services/input/input_manager.h"
#include "services/input/swipe_checker.h"
#include "support/stage.h"

namespace Testing {
namespace {

using namespace Mossgrove;
using enum SwipeChecker::SwipeDirection;

struct InputTest : testing::Test {
    // The stage comes first because the members below look up objects that exist only after its
    // scene has loaded. The dot in each component refers to the object that carries it, so the
    // checkers move their own objects.
    Stage game{
        "- {name: Swipes, components: {TrailRenderer: {time: 5}, SwipeChecker: {swipeTrail: .}}}\n"
        "- {name: Pin, components: {HoldChecker: {holdingWhat: .}}}"};
    InputManager& input = *InputManager::Instance();
    Ref<SwipeChecker> checker = Scenes().FindFirst<SwipeChecker>();
    Tracked listener;
    std::string trace;
};

TEST_F(InputTest, TellsSwipesApartByFingerAndByMouse) {
    const struct {
        Vec2 gesture;
        float threshold;
        std::vector<SwipeChecker::SwipeDirection> reported;
    } rows[] = {
        {{0.02f, 0}, 0.1f, {}},      {{0.04f, 0}, 0.1f, {RIGHT}}, {{1, 0.2f}, 0.1f, {UP}},
        {{1, 0.2f}, 0.7f, {RIGHT}},  {{0.05f, -1}, 0.1f, {DOWN}}, {{0.2f, -1}, 0.7f, {DOWN}},
        {{-1, 0.05f}, 0.1f, {LEFT}}, {{1, 1}, 1, {NONE}},
    };
    std::vector<SwipeChecker::SwipeDirection> heard;
    SwipeChecker::OnSwipe.Subscribe(listener, [&](auto direction) { heard.push_back(direction); });
    for (const bool mouse : {false, true}) {
        game.useMouse = mouse;
        for (const auto& [gesture, threshold, reported] : rows) {
            heard.clear();
            checker->dirThreshold = threshold;
            game.Drag(Stage::OnScreen({1, 1}), Stage::OnScreen(Vec2{1, 1} + gesture));
            EXPECT_EQ(heard, reported) << fmt::format("{}, mouse {}", gesture, mouse);
        }
    }
    checker->SetEnabled(false);
    // The listener above is still subscribed at this point, so disabling the checker drops all
    // subscribers and not just its own. Others have to subscribe again after that.
    EXPECT_FALSE(SwipeChecker::OnSwipe.HasSubscribers());
}

TEST_F(InputTest, ReportsATapOnlyWhileNotPaused) {
    input.OnStartTouch.Subscribe(listener, [&](Vec2 at, float) { trace += fmt::format("start {} ", at); });
    input.OnPrimaryTouch.Subscribe(listener, [&](Vec2) { trace += "press "; });
    input.OnEndTouch.Subscribe(listener, [&](Vec2, float) { trace += "end"; });
    input.Pause();
    game.Tap(Stage::OnScreen({-1, -1}));
    input.Resume();
    game.Reload();
    game.Tap(Stage::OnScreen({2, 3}));
    // The paused tap at (-1, -1) leaves no mark. The second tap raises the press event twice
    // between one start and one end, and the subscriptions made before the reload still work.
    EXPECT_EQ(trace, "start (2.00, 3.00) press press end");
}

TEST_F(InputTest, ATouchWithoutACameraIsAFault) {
    Camera::Main()->Object().Destroy();
    game.Step();
    game.Press({5, 5});
    EXPECT_GT(game.Logged("Main Camera Not Found"), 0);
    game.expectedFaults = 2;  // the start and the press
}

TEST_F(InputTest, TheTrailFollowsTheFingerFromWhereItLandsAndThePinStays) {
    // Leaves an earlier trail on the left, which lasts five seconds and would still be visible
    // when the next finger lands.
    game.Drag(Stage::OnScreen({-4, 0}), Stage::OnScreen({-3, 0}));
    game.Press(Stage::OnScreen({2, 0}));
    game.MoveTo(Stage::OnScreen({3, 0}));
    game.MoveTo(Stage::OnScreen({4, 0}));
    EXPECT_THAT(checker->Object().Position(), IsAt(Vec2(4, 0)));
    EXPECT_THAT(Scenes().Find("Pin")->Position(), IsAt(Vec2(2, 0)));

    // Looks for the leftmost point of everything drawn. It must lie near x = 2, where the finger
    // landed; a line joined to the first drag would reach back to -3 or -4.
    float leftmost = INFINITY;
    for (const DrawCommand& command : App::Compose())
        for (const Vertex& vertex : command.vertices) leftmost = std::min(leftmost, vertex.position.x);
    EXPECT_NEAR(leftmost, Stage::OnScreen({2, 0}).x, 20);
}

TEST_F(InputTest, ASecondFingerIsSeenUntilItLifts) {
    input.GetControls().SecondTouchContact.started.Subscribe(listener, [&](auto&) { trace += "started "; });
    input.GetControls().SecondTouchContact.canceled.Subscribe(listener, [&](auto&) { trace += "canceled"; });
    game.Press(Stage::OnScreen({-1, 0}));
    // The last argument is the finger's index. The first finger stays down, so both positions can
    // be read at once and must not be mixed up.
    game.Press(Stage::OnScreen({1, 0}), 1);
    EXPECT_EQ(InputManager::TouchCount(), 2);
    EXPECT_THAT(input.PrimaryPosition(), IsAt(Vec2(-1, 0)));
    EXPECT_THAT(input.SecondaryPosition(), IsAt(Vec2(1, 0)));
    game.Release(Stage::OnScreen({1, 0}), 1);
    EXPECT_EQ(trace, "started canceled");
}

struct Walker : Tracked, Controls::IMovementActions {
    void OnMove(const Controls::Report& report) override { steps.push_back(report.value.x); }
    std::vector<float> steps;
};

TEST_F(InputTest, CallbacksReplaceThoseSetBefore) {
    Controls controls;
    Walker first, second;
    controls.Movement.SetCallbacks(first);
    controls.Movement.SetCallbacks(second);
    controls.Enable();
    Input().Push({.kind = InputEvent::Kind::KeyDown, .text = "a"});
    // The key is pressed and not released, so exactly one report is due: -1 on the x axis for "a".
    // The first walker gets none, because the second call replaced it.
    game.Step();
    EXPECT_THAT(first.steps, testing::IsEmpty());
    EXPECT_THAT(second.steps, testing::ElementsAre(-1));
    EXPECT_EQ(controls.FindAction("Hold/TouchContact").Get(), &controls.Hold.TouchContact);
    EXPECT_EQ(controls.FindBinding({.path = "<Keyboard>/d"}).first, 1);
}

TEST_F(InputTest, AHoldIsPerformedOnlyAfterATenthOfASecond) {
    Controls controls;
    controls.Hold.Enable();
    // Enabling one group of actions must leave the others off.
    EXPECT_FALSE(controls.Touch.enabled());
    controls.Hold.TouchContact.performed.Subscribe(listener, [&](auto&) { trace += "held "; });
    controls.Hold.TouchContact.canceled.Subscribe(listener, [&](auto&) { trace += "lifted "; });
    // 0.05 seconds is below a tenth and gives only "lifted", while 0.3 is above it and gives
    // "held" and then "lifted". Lifting is reported in both cases.
    for (const float seconds : {0.05f, 0.3f}) {
        game.Press({5, 5});
        game.Wait(seconds);
        game.Release({5, 5});
    }
    EXPECT_EQ(trace, "lifted held lifted ");
}

TEST_F(InputTest, AMaskADeviceListAndDisposingEachSilenceBindings) {
    Controls controls;
    controls.Enable();
    controls.Touch.TouchContact.started.Subscribe(listener,
                                                  [&](auto&) { trace += game.useMouse ? "m" : "f"; });
    // Makes one tap by finger and one by mouse and returns who was heard: "f", "m", both or
    // neither. The trace is cleared first, so each call stands for itself.
    const auto heard = [&] {
        trace.clear();
        for (const bool mouse : {false, true}) {
            game.useMouse = mouse;
            game.Tap(Vec2{5, 5});
        }
        return trace;
    };
    const auto only = [](const Controls::Scheme& scheme) {
        return InputBinding{.groups = std::string(scheme.bindingGroup)};
    };

    controls.SetBindingMask(only(Controls::MovementControlsScheme));
    EXPECT_EQ(heard(), "");
    controls.SetBindingMask(only(Controls::SwipingControlsScheme));
    EXPECT_EQ(heard(), "fm");
    // The swiping mask is still set, so the device list narrows it further and only the mouse is
    // left of the two.
    controls.SetDevices({"<Mouse>"});
    EXPECT_EQ(heard(), "m");
    EXPECT_TRUE(controls.Contains(controls.Hold.TouchPosition));
    // An action with the same role in another set of controls does not belong to this one; the
    // instance counts, not the name.
    EXPECT_FALSE(controls.Contains(input.GetControls().TouchPosition));
    // TouchContact exists in other groups but not in Movement, so the full path finds nothing, and
    // the second argument turns that into an exception.
    EXPECT_THROW(controls.FindAction("Movement/TouchContact", true), std::invalid_argument);

    controls.Dispose();
    // Enabling after disposal must not bring the bindings back, so the taps that follow go
    // unheard.
    controls.Enable();
    EXPECT_EQ(heard(), "");
    EXPECT_TRUE(controls.bindings().empty());
}

}  // namespace
}  // namespace Testing
