/*
 * Tests interface and camera helpers in small scenes written as text, most of them placed under
 * one canvas by OnCanvas. A test starts an effect by a tap, a call or a bound event, lets time
 * pass and reads the objects back. Waits are slightly longer than the effect, so that its last
 * frame is included. Some loops leave the stored scale or position alone, and there the tests look
 * at what is drawn.
 */
#include "services/audio/pause_manager.h"
#include "services/ui/scene_helpers.h"
#include "services/ui/ui_movement.h"
#include "support/stage.h"

namespace Testing {
namespace {

using namespace Mossgrove;

// The children are entries in YAML's inline style, separated by commas, because they are inserted
// between square brackets.
std::string OnCanvas(const std::string& children) {
    return "- {name: Hud, components: {Canvas: {}}, children: [" + children + "]}";
}

TEST(UITweenEffects, SlidesInAndBackThroughAPauseThatHoldsDelays) {
    Stage game(
        OnCanvas("{name: A, position: [0, 100], components: {UITweenEffects: {posToMove: [900, 0], "
                 "scaleToScale: 2}}}"));
    UITweenEffects& effects = *Scenes().FindFirst<UITweenEffects>();
    SceneObject& panel = effects.Object();
    PauseManager::Pause();
    // The delay counts game time. The pause lasts for 4.2 seconds of waiting, and still the scale
    // stays at 1 until UnPause, after which delay and growth fit into 2.6 seconds.
    effects.ScaleAnchorTweenWithDelay(1);
    effects.StartMoveAnchorTween(panel);
    // The slide begins by placing the panel at posToMove, before any frame has run, and ends where
    // the panel stood, at (0, 100).
    EXPECT_THAT(panel.anchoredPosition, IsAt(Vec2(900, 0)));
    game.Wait(2.1f);
    EXPECT_THAT(panel.anchoredPosition, IsAt(Vec2(0, 100)));
    // Runs the slide the other way, so the panel finishes at (900, 0), still during the pause.
    effects.RevertCurrentTween();
    game.Wait(2.1f);
    EXPECT_THAT(panel.anchoredPosition, IsAt(Vec2(900, 0)));
    EXPECT_EQ(panel.scale.x, 1);
    PauseManager::UnPause();
    game.Wait(2.6f);
    EXPECT_FLOAT_EQ(panel.scale.x, 2);
}

TEST(Tabs, ShowTheChosenPageAndWhichTabIsChosen) {
    // An empty picture is enough, as the test compares the sprites' ids and not their looks.
    const char* picture = R"(<svg viewBox="0 0 1 1" width="1" height="1"/>)";
    Stage game(OnCanvas(R"(
  {name: A, size: 200, position: [-200, 0], components: {Image: {}, TabButtons: {tabGroup: Tabs}}},
  {name: B, size: 200, position: [200, 0], components: {Image: {}, TabButtons: {tabGroup: Tabs}}},
  {name: PageA}, {name: PageB},
  {name: Tabs, components: {PanelGroup: {panels: [PageA, PageB]},
                            TabGroup: {tabIdle: idle, tabHover: hover, tabActive: active, panelGroup: .}}})"),
               {{"art/idle.svg", picture}, {"art/hover.svg", picture}, {"art/active.svg", picture}});
    const auto look = [](const char* tab) { return Scenes().Find(tab)->Get<Image>()->sprite->Id(); };
    // Find passes over hidden objects, so it tells which page is showing.
    EXPECT_FALSE(Scenes().Find("PageB"));
    // A is chosen first so that choosing B has to give A its idle picture back.
    game.Tap("A");
    game.Tap("B");
    EXPECT_TRUE(Scenes().Find("PageB") && !Scenes().Find("PageA"));
    EXPECT_EQ(look("A") + look("B"), "idleactive");
    // Pressing without letting go puts the pointer on A but chooses nothing, so A shows hover
    // while B stays active.
    game.Press(*game.TapPoint("A"));
    EXPECT_EQ(look("A") + look("B"), "hoveractive");
}

TEST(UIHover, ReturnsToItsOwnScaleWhenLeftOrHidden) {
    // The scale of 2 tells a return to the button's own scale from a return to 1. Hovering adds a
    // tenth: 2 becomes 2.2.
    Stage game(OnCanvas("{name: A, size: 200, scale: 2, components: {UIHover: {}}}"));
    SceneObject& button = *Scenes().Find("A");
    const auto scaleAfterPointingAt = [&](Vec2 point) {
        game.MoveTo(point);
        game.Wait(0.3f);
        return button.scale.x;
    };
    game.useMouse = true;
    EXPECT_FLOAT_EQ(scaleAfterPointingAt(Screen::size / 2.f), 2.2f);
    EXPECT_FLOAT_EQ(scaleAfterPointingAt({0, 0}), 2);
    scaleAfterPointingAt(Screen::size / 2.f);
    // No time passes after this, so hiding the button must restore its scale immediately and not
    // through a tween.
    button.SetActive(false);
    EXPECT_FLOAT_EQ(button.scale.x, 2);
}

TEST(UIMovement, MovesByBoundEventsAndDropsIn) {
    Stage game(OnCanvas(R"(
  {name: A, size: 200, position: [10, 0], components: {UIMovement: {endValue: [0, 50], isRelative: true},
                                                      Button: {onClick: [{do: UIMovement.MoveThis}]}}},
  {name: B, components: {SmoothMovement: {offset: 1, fadetime: 1, _Pos: [0, 300]}}})"));
    // B is moved up to 2500 when it starts and drops from there to its _Pos, (0, 300).
    EXPECT_THAT(Scenes().Find("B")->Position(), IsAt(Vec2(0, 2500)));
    game.Tap("A");
    game.Wait(2.1f);
    // endValue is relative here, so (10, 0) and (0, 50) make (10, 50).
    EXPECT_THAT(Scenes().Find("A")->Position(), IsAt(Vec2(10, 50)));
    EXPECT_THAT(Scenes().Find("B")->Position(), IsAt(Vec2(0, 300)));
}

TEST(Timer, CountsDownToFullLives) {
    Stage game(
        OnCanvas("{name: Lives, size: 300, components: {Text: {}}}, {name: Clock, size: 300, components: "
                 "{Text: {}, Timer: {timeRemaining: 59.5, timeText: ., lifeText: Lives}}}"));
    // Part of a second counts as a whole one: 59.5 shows as 01:00, and the 0.5 left after 59
    // seconds as 00:01.
    EXPECT_TRUE(game.Shows("01:00"));
    game.Wait(59);
    EXPECT_TRUE(game.Shows("00:01"));
    game.Wait(1);
    // When the time has run out, the clock stays at zero and the other text shows the full 5
    // lives.
    EXPECT_THAT(game.Texts(), testing::UnorderedElementsAre("00:00", "5"));
}

TEST(UIMovement, ReturnsToWhereItBeganAndLoopsBackToItsSize) {
    Stage game(OnCanvas(R"(
  {name: A, position: [10, 0], children: [{name: Child}],
   components: {UIMovement: {endValue: [0, 50], amount: 3, nLoops: 2, useChildObjects: true}}})"));
    const UIMovement& movement = *Scenes().FindFirst<UIMovement>();
    SceneObject &panel = movement.Object(), &child = panel.Child(0);
    // The scene gives the child no such component; useChildObjects makes the movement add it.
    EXPECT_TRUE(child.Get<UITweenEffects>());

    movement.MoveThis();
    movement.ScaleLoop(panel);
    movement.Scale(child);
    game.Wait(1.1f);
    // Without isRelative, endValue is the target itself, so x goes from 10 to 0.
    EXPECT_THAT(panel.anchoredPosition, IsAt(Vec2(0, 50)));
    // An even loop comes back by itself, so it shows only in what is drawn.
    EXPECT_NEAR(panel.DrawnLocalPose().scale.x, 3, 0.05f);
    // By now the first of the two loops has reached 3. The next 1.1 seconds cover both the way
    // back to (10, 0) and the second loop, which returns the panel to 1, while the child's plain
    // Scale stays at 3.
    movement.RevertMoveThis();
    game.Wait(1.1f);
    EXPECT_THAT(panel.anchoredPosition, IsAt(Vec2(10, 0)));
    EXPECT_THAT(panel.scale, IsAt(Vec2(1)));
    EXPECT_THAT(panel.DrawnLocalPose().scale, IsAt(Vec2(1)));
    EXPECT_THAT(child.scale, IsAt(Vec2(3)));
}

TEST(UITweenEffects, StartsItsBoundEventOnlyUnderACanvasAndEndsAnOddYoyoAtTheFarEnd) {
    // Closes the brace of the object that it is appended to, so the caller writes only the opening
    // and the name.
    const std::string grows =
        "components: {Image: {}, UITweenEffects: {OnStart: true, scaleToScale: 2, "
        "DoOnStart: [{do: UITweenEffects.ScaleAnchorTween}]}}}";
    // The two objects differ in their canvas alone. Ui runs its bound event and grows to 2, and
    // World stays at 1.
    Stage game(OnCanvas("{name: Ui, " + grows) + "\n- {name: World, " + grows);
    Image &even = *Scenes().Find("Ui")->Get<Image>(), &odd = *Scenes().Find("World")->Get<Image>();
    // Two legs of 0.5 seconds fade out and back, so the image is clear at 0.5 and white again at
    // 1. The three legs below take 1.5 seconds and end on green, before the check at 1.6.
    UITweenEffects::FadeYoyo(even, 0, 0.5f, 2);
    UITweenEffects::ChangeColorYoyo(odd, Colors::green, 0.5f, 3);
    game.Wait(0.5f);
    EXPECT_LT(even.DrawnColor().a, 0.05f);

    game.Wait(1.1f);
    EXPECT_EQ(even.DrawnColor(), Colors::white);
    EXPECT_EQ(odd.DrawnColor(), Colors::green);
    EXPECT_FLOAT_EQ(even.Object().scale.x, 2);
    EXPECT_FLOAT_EQ(odd.Object().scale.x, 1);
}

TEST(SceneHelpers, FitThemselvesToTheCameraAndTheScreen) {
    Stage game(R"(
- {name: Sign, components: {Canvas: {inWorld: true}, GetMainCamera: {}}}
- {name: Sky, components: {SpriteRenderer: {size: [3, 2]}, BgScrollLoop: {mainCam: Camera}}}
- {name: Retro, components: {Camera: {}, PixelPerfectCamera: {}, BasePixelCameraScreenAdjust: {refResolutionX: 320}}})");
    const Canvas& sign = *Scenes().FindFirst<Canvas>();
    EXPECT_TRUE(sign.worldCamera == Camera::Main() && sign.sortingLayer == "UI");
    // Half of the camera's view in world units, as the view is 10.8 by 19.2.
    EXPECT_THAT(Scenes().FindFirst<BgScrollLoop>()->screenBounds, IsAt(Vec2(5.4f, 9.6f)));
    EXPECT_THAT(BgScrollLoop::LoadLevels(*Scenes().Find("Sky")), IsAt(Vec2(3, 2)));
    // A width of 320 on a 9:16 screen gives a height of 568.9, which is brought down to 568. Half
    // of that at 100 pixels to a unit is 2.84.
    EXPECT_FLOAT_EQ(Scenes().Find("Retro")->Get<Camera>()->orthographicSize, 568 / 200.0f);
}

TEST(SceneHelpers, OpenALinkAndPeekOutFromAButton) {
    Stage game(
        OnCanvas(R"(
  {name: Link, size: 200, components: {HyperLink: {}, Button: {onClick: [
     {do: HyperLink.GoToSite, with: "https://example.org/forest"},
     {object: Spirit, do: Lorewind_MythAppears.Appear, with: [2, -3]}]}}})") +
        "\n- {name: Spirit, components: {SpriteRenderer: {sprite: blocks/scrub}, Lorewind_MythAppears: {}}}");
    // Finds the spirit by its sprite among the draw commands, because the peek shows in the
    // drawing. When it is not drawn the result is NAN, which fails EXPECT_NEAR.
    const auto drawnHeight = [] {
        const auto commands = App::Compose();
        const auto spirit =
            std::ranges::find(commands, Assets().Load<Sprite>("blocks/scrub").Get(), &DrawCommand::sprite);
        return spirit == commands.end() ? NAN : Camera::Main()->ScreenToWorld(spirit->position).y;
    };
    game.Tap("Link");
    EXPECT_THAT(game.openedUrls, testing::ElementsAre("https://example.org/forest"));

    game.Wait(0.6f);
    // The spirit rises from -3 to 1 and is back by 1.3 seconds.
    EXPECT_NEAR(drawnHeight(), 1, 0.05f);
    game.Wait(0.7f);
    EXPECT_NEAR(drawnHeight(), -3, 0.05f);
    EXPECT_THAT(Scenes().Find("Spirit")->Position(), IsAt(Vec2(2, -3)));
}

}  // namespace
}  // namespace Testing
