/*
 * Plays whole scene changes in a running game made of tiny scenes and checks the result as a
 * player meets it: what is shown, what can be tapped, and whether the curtain is open. A change
 * begins with a scene number or with a preset, and the game must then run for it to proceed.
 * ExpectSettledIn describes the state that a finished change has to leave behind, whatever
 * happened on the way.
 */
#include "services/input/input_manager.h"
#include "services/scenes/scene_transition_manager.h"
#include "services/scenes/transitions_leaves.h"
#include "support/test_game.h"

namespace {

using namespace Mossgrove;
using namespace Testing;

/// Starts in scene 1. Every scene is a camera, a manager and a button that fills the screen; a companion only
/// shows its number.
struct SceneTransition : testing::Test {
    static GameOptions Options() {
        GameOptions options{.scene = 1};
        // The button's magenta image has full blue, which the curtain test looks for as a sign of
        // a gap.
        for (const int scene : {0, 1, 2, 3, 4, 6, 11})
            options.files[fmt::format("scenes/{}.yaml", scene)] = R"(objects:
  - {name: Camera, template: main-camera, components: {SceneTransitionManager: {}}}
  - {name: Screen, components: {Canvas: {}, Button: {}, Image: {sprite: ui/white, color: "#ff00ff"}}})";
        // A companion's text is its own number, so the texts on screen tell which companions were
        // loaded.
        for (const int scene : {5, 9, 10})
            options.files[fmt::format("scenes/{}.yaml", scene)] = fmt::format(
                "objects: [{{name: A, size: 200, components: {{Canvas: {{}}, Text: {{text: '{}'}}}}}}]",
                scene);
        return options;
    }
    // Looked up anew at each call, because the scenes bring their own manager and a kept reference
    // could belong to a scene already left.
    static SceneTransitionManager& Manager() { return *Scenes().FindFirst<SceneTransitionManager>(); }
    static Ref<TransitionPreset> Preset(const std::string& name) {
        return Assets().Load<TransitionPreset>("transitions/" + name);
    }
    void ExpectSettledIn(int scene) {
        // Long enough for the remainder of a change, including the opening of the curtain.
        game.Wait(3);
        EXPECT_EQ(Scenes().ActiveIndex(), scene);
        EXPECT_TRUE(TransitionsLeaves::instance->IsOpen());
        EXPECT_FALSE(InputManager::Instance()->isPaused());
        // A transition enlarges the camera's object, so it must be back at 1 afterwards.
        EXPECT_EQ(Camera::Main()->Object().scale, Vec2{1});
        // The points reach close to the screen's edges. The button must be the target at all
        // fifteen, so no leftover leaf or companion may catch a tap.
        for (const float x : {1.0f, 540.0f, 1079.0f})
            for (const float y : {1.0f, 400.0f, 960.0f, 1500.0f, 1919.0f})
                EXPECT_EQ(PointerRouter::TargetAt({x, y}), Scenes().Find("Screen")) << x << ", " << y;
    }

    TestGame game{Options()};
};

TEST_F(SceneTransition, EveryLoadBringsItsCompanionsAndEndsWithTheCurtainOpen) {
    const struct {
        int scene;
        std::vector<std::string> companions;
    } rows[] = {
        {3, {"5", "10", "9"}}, {4, {"10", "9"}}, {2, {"9"}}, {11, {"9"}}, {6, {}}, {0, {}}, {1, {"9"}}};
    for (const auto& [scene, companions] : rows) {
        // The rows run in one game, so each change starts from the scene of the row before, and
        // the last one returns to the starting scene.
        Manager().ChangeScene(scene);
        ExpectSettledIn(scene);
        EXPECT_EQ(game.Texts(), companions) << scene;
    }
}

TEST_F(SceneTransition, TheLeavesHideTheWholeScreenAtTheMomentOfTheChange) {
    for (const char* leaf : {"ui/curtain-leaf", "ui/curtain-fern"}) {
        // Puts the game back in scene 1, so that the second kind of leaf is also tested on a real
        // change to scene 4.
        game.Relaunch();
        for (const Ref<Image>& image : TransitionsLeaves::instance->Object().GetAllInChildren<Image>())
            image->sprite = Assets().Load<Sprite>(leaf);
        Manager().ChangeScene(4);
        ASSERT_TRUE(game.WaitUntil([] { return Scenes().ActiveIndex() == 4; }));

        // The window is a tenth of the screen each way, so steps of 10 starting at 5 sample the
        // middle of each window pixel once.
        OffscreenWindow window({108, 192});
        window.Paint(App::Compose(), true);
        int gaps = 0;
        for (float x = 5; x < Screen::width; x += 10)
            for (float y = 5; y < Screen::height; y += 10) gaps += window.PixelAt({x, y}).b > 0.8f;
        EXPECT_EQ(gaps, 0) << leaf;
    }
}

TEST_F(SceneTransition, ASecondRequestDuringAChangeIsIgnored) {
    const Tracked listener;
    std::vector<int> changedFrom;
    // Records the active scene while the event is raised. The single 1 at the end shows that it
    // came once, before the scene was switched.
    SceneTransitionManager::OnSceneChanged.Subscribe(listener,
                                                     [&] { changedFrom.push_back(Scenes().ActiveIndex()); });

    Manager().SceneToChange(Preset("map"));
    EXPECT_THAT(game.Buttons(), testing::IsEmpty());
    // Repeats the rival requests on each frame until scene 1 is left. The limit of 200 frames
    // keeps a stuck change from hanging the test.
    for (int frames = 0; frames < 200 && Scenes().ActiveIndex() == 1; ++frames) {
        Manager().SceneToChange(Preset("memory"));
        Manager().ChangeScene(3);
        game.Step();
    }
    // Scene 4 belongs to "map", the first request; "memory" would have led to 11.
    ExpectSettledIn(4);
    EXPECT_THAT(changedFrom, testing::ElementsAre(1));
}

TEST_F(SceneTransition, AChangeBegunWhileTheCurtainIsStillOpeningEndsOpenToo) {
    Manager().SceneToChange(Preset("map"));
    ASSERT_TRUE(game.WaitUntil([] { return Scenes().ActiveIndex() == 4; }));
    // The curtain is still partly open here, so the second change has to take over leaves that are
    // moving.
    game.Wait(0.8f);
    Manager().SceneToChange(Preset("memory"));
    ExpectSettledIn(11);
}

TEST_F(SceneTransition, LeavesAPausedGameAndEndsItsAnimations) {
    // Long enough to be still running when the change begins, so only the change can have ended
    // it.
    const Tween running = Tweens::Rotate(*Scenes().Find("Screen"), 1, 100);
    // With the game's time at a standstill, the transition has to run on real time. It also has to
    // set the scale back to 1.
    Time().scale = 0;
    Manager().SceneToChange(Preset("level"));
    EXPECT_FALSE(running.IsAlive());
    game.Wait(0.95f);
    EXPECT_NEAR(Camera::Main()->Object().scale.x, 1.5f, 0.01f);
    ExpectSettledIn(3);
    EXPECT_EQ(Time().scale, 1);
}

}  // namespace
