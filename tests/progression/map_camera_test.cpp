/*
 * Moves and zooms the camera with simulated fingers or the mouse, first on the real map and then
 * on a bare rig with two virtual cameras. The map tests compare the view before and after a
 * gesture, or check it on every frame through a callback, and watch that no gesture but a tap
 * starts a change of scene. The rig tests use round sizes and limits, so the expected positions
 * and sizes can be worked out by hand.
 */
#include "support/map_game.h"
#include "support/stage.h"

namespace Testing {
namespace {

constexpr Vec2 middle{540, 800};

class MapCamera : public testing::Test {
protected:
    // The reserves are unlocked before the map is opened, so that its second button is there for
    // the gestures to start on.
    MapCamera() {
        game.UnlockUpTo(2);
        game.OpenMap();
    }

    static Rect View() { return Camera::Main()->View(); }

    MapGame game;
};

TEST_F(MapCamera, TheMapFollowsTheFingerOrTheMouse) {
    for (const bool mouse : {false, true}) {
        game.useMouse = mouse;
        // The mouse drags the opposite way to the finger, which leads the view back instead of
        // further off to the same side.
        const Vec2 to = middle + Vec2{mouse ? 80 : -80, 0};
        const Vec2 grabbed = Camera::Main()->ScreenToWorld(middle);
        game.Drag(middle, to);
        // The point of the world that was grabbed has to lie under the finger again after 80
        // pixels of drag.
        EXPECT_THAT(Camera::Main()->ScreenToWorld(to), IsAt(grabbed));
    }
}

TEST_F(MapCamera, NoDragOrPinchShowsAnythingBeyondThePicture) {
    const SceneObject& forest = *Scenes().Find("Forest");
    const Rect picture = forest.WorldPose().Bounds(forest.LocalRect());
    // The part of the view that overlaps the picture is as large as the view itself only if no
    // edge of the view sticks out. Checking each frame also catches a view that leaves the picture
    // for a moment and springs back.
    game.afterFrame = [&] { ASSERT_THAT(View().Intersection(picture).Size(), IsAt(View().Size())); };
    for (const auto& [from, to] : {std::pair{1000.0f, 50.0f}, {50.0f, 1000.0f}}) {
        const float height = View().Size().y;
        // Three drags of 500 pixels along each diagonal push the view towards all four corners,
        // and a pinch at each tries to widen it there.
        for (const Vec2 way : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
            for (int i = 0; i < 3; ++i) game.Drag(middle, middle + way * 500.0f);
            game.Pinch(middle, from, to);
        }
        // The factor turns the sign over for the opening pinches, so one check covers both: the
        // view must grow when the fingers close and shrink when they part.
        EXPECT_GT((View().Size().y - height) * (from > to ? 1.0f : -1.0f), 0.5f) << "closing zooms out";
    }
    // The callback refers to the local picture, while the game belongs to the fixture and outlives
    // this function.
    game.afterFrame = nullptr;
    EXPECT_FALSE(SceneTransitionManager::IsChanging());
}

TEST_F(MapCamera, OneWidePinchZoomsWellInAndOneBackOut) {
    const float height = View().Size().y;
    game.Pinch(middle, 200, 700);
    EXPECT_LT(View().Size().y, 0.7f * height);
    game.Pinch(middle, 700, 200);
    EXPECT_NEAR(View().Size().y, height, 0.1f * height);
}

TEST_F(MapCamera, OnlyATapPicksAReserve) {
    // The button is looked up again for each gesture, because the ones before may have moved or
    // zoomed the map under it.
    const auto button = [&] { return *game.TapPoint("Reserve2"); };
    const struct {
        const char* name;
        std::function<void()> make;
    } gestures[] = {
        {"a slow drag",
         [&] {
             game.Drag(button(), button() + Vec2{60, 0}, 30);
         }},
        {"a quick drag",
         [&] {
             game.Drag(button(), button() - Vec2{60, 0}, 2);
         }},
        {"a flick within one frame",
         [&] {
             game.Drag(button(), button() + Vec2{60, 0}, 0);
         }},
        {"a long press", [&] { game.Drag(button(), button(), 30); }},
        {"a pinch",
         [&] {
             game.Pinch(button() + Vec2{100, 0}, 200, 210, 3);
         }},
    };
    for (const auto& [name, make] : gestures) {
        make();
        game.Step();
        ASSERT_FALSE(SceneTransitionManager::IsChanging()) << name;
    }
    // The finger slips by about 9 pixels here, which still counts as a tap, while the drags above
    // cover 60.
    game.Drag(button(), button() + Vec2{8, 5});
    EXPECT_TRUE(SceneTransitionManager::IsChanging()) << "a tap with an unsteady finger";
}

TEST_F(MapCamera, StaysStillUnderThePagesTheBarAndTheQuestion) {
    const Rect before = View();
    // This drag starts on the bar and ends over the map, so where the finger goes down decides
    // whether the map moves.
    game.Drag(*game.TapPoint("MapTab"), middle);
    for (const char* tab : {"ShopTab", "CollectionTab"}) {
        game.Tap(tab);
        game.Drag({30, 700}, {200, 600});
        game.Pinch({540, 60}, 100, 900);
    }
    game.Tap("MapTab");
    game.Tap("Reset");
    game.Drag({30, 700}, {200, 600});
    game.Tap("CancelReset");
    EXPECT_EQ(View(), before);

    // The same drag moves the view once nothing lies over the map, which proves that the earlier
    // ones were held back and not merely too short.
    game.Drag({30, 700}, {200, 600});
    EXPECT_NE(View(), before);
}

constexpr const char* plainRig = R"(
- name: Rig
  depth: -10
  components: {CameraSelection: {}, CameraMovement: {boxLimit: [2, 4]}, CameraZoom: {}}
  children:
    - {name: Back, components: {VirtualCamera: {orthographicSize: 16}}}
    - {name: Front, components: {VirtualCamera: {orthographicSize: 8}}}
- {name: Sky, components: {BackgroundCameraFollow: {mainCamera: Rig, offset: 2}}}
)";

TEST(CameraRig, StaysInItsBoxAndStretchesTheBackgroundByTheLiveCamera) {
    Stage game(plainRig);
    SceneObject& rig = *Scenes().Find("Rig");
    game.Drag(middle, middle + Vec2{500, -700});
    EXPECT_THAT(rig.Position(), IsAt(Vec2(-0.75f, -2)));
    EXPECT_EQ(rig.depth, 0);
    game.Drag(middle, middle + Vec2{-500, 700});
    // The drag back is stopped at boxLimit itself, (2, 4).
    EXPECT_THAT(rig.Position(), IsAt(Vec2(2, 4)));
    // Both amounts are far too large for a size of 16, so what comes back are the ends of the
    // range, 1 and 25.
    EXPECT_EQ(rig.Get<CameraZoom>()->Zoom(100), 1);
    EXPECT_EQ(rig.Get<CameraZoom>()->Zoom(-100), 25);

    CameraSelection& cameras = *rig.Get<CameraSelection>();
    // There are only two cameras, so 2 and -1 are out of range and must leave the front one live;
    // its size of 8 is checked below.
    for (const int index : {1, 2, -1}) cameras.SelectCameraAt(index);
    cameras.CenterCameraAtPos(Vec2{5, 3});
    game.Wait(1);
    // A floating-point (5, 3) leads to (2, 1) within the rig, and the rig's own (2, 4) makes that
    // (4, 5) in the world.
    EXPECT_THAT(Camera::Main()->Object().Position(), IsAt(Vec2(4, 5)));
    EXPECT_EQ(Camera::Main()->orthographicSize, 8);
    EXPECT_NEAR(Scenes().Find("Sky")->size.y, 5 * 40 / 5.0 * 2, 0.1);
}

TEST(CameraRig, WithoutAVirtualCameraIsAnErrorThatNamesIt) {
    Stage game("- {name: Bare Rig, components: {CameraSelection: {}}}");
    game.expectedFaults = 1;
    const CameraSelection& cameras = *Scenes().FindFirst<CameraSelection>();
    const auto namesTheRig = testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("rig Bare Rig"));
    EXPECT_THAT([&] { cameras.PeekFront(); }, namesTheRig);
    EXPECT_THAT([&] { cameras.PeekBack(); }, namesTheRig);
}

TEST(CameraRig, CentresItsCamerasInTheWorldOrWithinItself) {
    Stage game(plainRig);
    SceneObject &rig = *Scenes().Find("Rig"), &target = *Scenes().Find("Sky");
    const CameraSelection& cameras = *rig.Get<CameraSelection>();
    rig.SetPosition({10, 20});
    cameras.CenterCameraAtPos(IVec2{5, 3});
    // With whole numbers the same (5, 3) gives (2, 1) in the world, wherever the rig stands. Only
    // the back camera moves; the front one stays with the rig.
    EXPECT_THAT(cameras.PeekBack()->Object().Position(), IsAt(Vec2(2, 1)));
    EXPECT_THAT(cameras.PeekFront()->Object().Position(), IsAt(Vec2(10, 20)));

    target.SetPosition({3, 4});
    cameras.CenterAllCamerasAtPos(target);
    game.Wait(0.6f);
    // The target's (3, 4) is taken as a place within the rig, so the rig's (10, 20) is added to
    // it.
    for (const auto& camera : rig.Children()) EXPECT_THAT(camera->Position(), IsAt(Vec2(13, 24)));
}

TEST(CameraRig, APinchTakesATwentiethOfTheFingersDistanceOffTheSizeFromItsFirstFrame) {
    Stage game(plainRig);
    CameraSelection& cameras = *Scenes().FindFirst<CameraSelection>();
    // With the other camera live, the view holds still at 120 pixels to the unit.
    cameras.SelectCamera(cameras.PeekFront());
    game.Wait(1);
    game.Press(middle);
    game.Press(middle + Vec2{240, 0}, 1);
    // The fingers are 240 pixels or 2 units apart, and a twentieth of that takes 0.1 off 16. At
    // 360 pixels it is 3 units and 0.15, and going back to 240 restores 15.9, so nothing adds up
    // along the way.
    EXPECT_NEAR(cameras.PeekBack()->orthographicSize, 15.9f, 0.001f);
    for (const auto& [pixels, size] : {std::pair{360, 15.85f}, {240, 15.9f}}) {
        game.MoveTo(middle + Vec2{pixels, 0}, 1);
        EXPECT_NEAR(cameras.PeekBack()->orthographicSize, size, 0.001f);
    }
}

}  // namespace
}  // namespace Testing
