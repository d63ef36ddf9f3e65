#include "services/audio/pause_manager.h"
#include "services/ui/ui_tween_effects.h"
#include "support/stage.h"

namespace Testing {
namespace {

using namespace Mossgrove;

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
    effects.ScaleAnchorTweenWithDelay(1);
    effects.StartMoveAnchorTween(panel);
    EXPECT_THAT(panel.anchoredPosition, IsAt(Vec2(900, 0)));
    game.Wait(2.1f);
    EXPECT_THAT(panel.anchoredPosition, IsAt(Vec2(0, 100)));
    effects.RevertCurrentTween();
    game.Wait(2.1f);
    EXPECT_THAT(panel.anchoredPosition, IsAt(Vec2(900, 0)));
    EXPECT_EQ(panel.scale.x, 1);
    PauseManager::UnPause();
    game.Wait(2.6f);
    EXPECT_FLOAT_EQ(panel.scale.x, 2);
}

TEST(Tabs, ShowTheChosenPageAndWhichTabIsChosen) {
    const char* picture = R"(<svg viewBox="0 0 1 1" width="1" height="1"/>)";
    Stage game(OnCanvas(R"(
  {name: A, size: 200, position: [-200, 0], components: {Image: {}, TabButtons: {tabGroup: Tabs}}},
  {name: B, size: 200, position: [200, 0], components: {Image: {}, TabButtons: {tabGroup: Tabs}}},
  {name: PageA}, {name: PageB},
  {name: Tabs, components: {PanelGroup: {panels: [PageA, PageB]},
                            TabGroup: {tabIdle: idle, tabHover: hover, tabActive: active, panelGroup: .}}})"),
               {{"art/idle.svg", picture}, {"art/hover.svg", picture}, {"art/active.svg", picture}});
    const auto look = [](const char* tab) { return Scenes().Find(tab)->Get<Image>()->sprite->Id(); };
    EXPECT_FALSE(Scenes().Find("PageB"));
    game.Tap("A");
    game.Tap("B");
    EXPECT_TRUE(Scenes().Find("PageB") && !Scenes().Find("PageA"));
    EXPECT_EQ(look("A") + look("B"), "idleactive");
    game.Press(*game.TapPoint("A"));
    EXPECT_EQ(look("A") + look("B"), "hoveractive");
}

TEST(UIHover, ReturnsToItsOwnScaleWhenLeftOrHidden) {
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
    button.SetActive(false);
    EXPECT_FLOAT_EQ(button.scale.x, 2);
}

TEST(UIMovement, MovesByBoundEventsAndDropsIn) {
    Stage game(OnCanvas(R"(
  {name: A, size: 200, position: [10, 0], components: {UIMovement: {endValue: [0, 50], isRelative: true},
                                                      Button: {onClick: [{do: UIMovement.MoveThis}]}}},
  {name: B, components: {SmoothMovement: {offset: 1, fadetime: 1, _Pos: [0, 300]}}})"));
    EXPECT_THAT(Scenes().Find("B")->Position(), IsAt(Vec2(0, 2500)));
    game.Tap("A");
    game.Wait(2.1f);
    EXPECT_THAT(Scenes().Find("A")->Position(), IsAt(Vec2(10, 50)));
    EXPECT_THAT(Scenes().Find("B")->Position(), IsAt(Vec2(0, 300)));
}

TEST(Timer, CountsDownToFullLives) {
    Stage game(
        OnCanvas("{name: Lives, size: 300, components: {Text: {}}}, {name: Clock, size: 300, components: "
                 "{Text: {}, Timer: {timeRemaining: 59.5, timeText: ., lifeText: Lives}}}"));
    EXPECT_TRUE(game.Shows("01:00"));
    game.Wait(59);
    EXPECT_TRUE(game.Shows("00:01"));
    game.Wait(1);
    EXPECT_THAT(game.Texts(), testing::UnorderedElementsAre("00:00", "5"));
}

}  // namespace
}  // namespace Testing
