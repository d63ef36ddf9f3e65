/*
 * Plays tweens on scene objects for set times and compares positions and colours along the way.
 * Position() and `color` hold an object's own state, while DrawnPose() and DrawnColor() show it
 * with running effects added. Time moves only through Wait and Step, so the expected values can be
 * worked out from the durations.
 */
#include "engine/probe.h"

namespace Testing {
namespace {

TEST(Tweens, AHopShowsButLeavesASlideAndThePositionAlone) {
    TestGame game(EngineOnly());
    SceneObject& block = Scenes().CreateObject("block");
    // Rises by 1 in half a second and comes back in the next. The slide starts at 0.25 and ends at
    // 0.5, just when the hop is at its top, so the drawn y is 1 while the position's y is 0.
    Tweens::MoveY(block, 1, 0.5f).Relative().Loops(2);
    game.Wait(0.25f);
    Tweens::Move(block, {3, 0}, 0.25f);
    game.Wait(0.25f);
    EXPECT_EQ(block.Position(), Vec2(3, 0));
    EXPECT_NEAR(block.DrawnPose().position.y, 1, 1e-3);
    game.Wait(0.5f);
    EXPECT_EQ(block.DrawnPose().position, Vec2(3, 0));
}

TEST(Tweens, OverlappingOrKilledFlashesLeaveNoTrace) {
    TestGame game(EngineOnly());
    const Ref<SpriteRenderer> sprite = Scenes().CreateObject("block").Add<SpriteRenderer>();
    Tweens::Tint(*sprite, Colors::red, 0.2f).Loops(2);
    game.Wait(0.1f);
    EXPECT_LT(sprite->DrawnColor().g, 0.5f);
    const Ref<Probe> owner = NewProbe("owner");
    // Starts while the red flash is still running. That one ends after 0.4 seconds in total, the
    // green one would take ten.
    Sequence(owner).Append(Tweens::Tint(*sprite, Colors::green, 5).Loops(2));
    game.Wait(1);
    // Changed beneath the running flash: once its owner is gone, this grey must show, not a colour
    // remembered from before.
    sprite->color = Colors::grey;
    owner->Object().Destroy();
    game.Step(2);
    EXPECT_EQ(sprite->DrawnColor(), Colors::grey);
}

TEST(Tweens, LoopsEndWhereTheirKindSays) {
    const struct {
        int passes;
        Loop loop;
        bool relative;
        float end;
    } rows[] = {{1, Loop::Restart, false, 3},     {2, Loop::Restart, true, 4},
                {2, Loop::Yoyo, false, 1},        {3, Loop::Yoyo, false, 3},
                {2, Loop::Incremental, false, 5}, {2, Loop::Incremental, true, 7}};
    TestGame game(EngineOnly());
    for (const auto& [passes, loop, relative, end] : rows) {
        SceneObject& object = Scenes().CreateObject("o");
        // From 1 to 3, two incremental passes go on to 5. Relative makes the 3 a distance, so one
        // pass ends at 4 and a second incremental one at 7.
        const Tween tween = Tweens::MoveX(object, 3, 0.5f).From(1).Loops(passes, loop).Relative(relative);
        // Half a second is 30 frames, so the tween must still play one frame before the end and be
        // gone on the last.
        game.Step(30 * passes - 1);
        EXPECT_TRUE(tween.IsPlaying());
        game.Step();
        EXPECT_FALSE(tween.IsAlive());
        EXPECT_NEAR(object.DrawnPose().position.x, end, 1e-4)
            << passes << " passes of kind " << static_cast<int>(loop);
    }
}

TEST(Tweens, ASequencePlaysInOrderSkipsWhatHasGoneAndRewinds) {
    TestGame game(EngineOnly());
    const Ref<Probe> walker = NewProbe("walker");
    SceneObject &object = walker->Object(), &gone = Scenes().CreateObject("gone");
    const Sequence walk(walker);
    walk.Append(Tweens::MoveX(object, 2, 1))
        .Append(Tweens::MoveX(object, 5, 1))
        .Insert(0, Tweens::MoveX(gone, 1, 2));
    // At one second the first move has just reached 2 and the second is about to start, so 2 is
    // noted.
    walk.InsertCallback(1, [&] { walker->Take(static_cast<int>(object.Position().x)); });
    // The walk is played again after it completes at two seconds, so it must not be dropped then,
    // hence Keep.
    walk.Keep().OnComplete(walker, [&] { walker->Take(100); }).OnRewind(walker, [&] { walker->Take(-100); });
    // Destroyed before the first frame: its tween must be skipped without stopping the others.
    gone.Destroy();
    game.Wait(3);
    EXPECT_EQ(object.Position().x, 5);
    walk.PlayBackwards();
    game.Wait(2);
    EXPECT_EQ(object.Position().x, 0);
    // The callback at one second adds nothing on the way back, so the 2 appears once.
    EXPECT_THAT(walker->numbers, testing::ElementsAre(2, 100, -100));
}

}  // namespace
}  // namespace Testing
