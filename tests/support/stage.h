#pragma once

#include "services/game.h"
#include "support/test_game.h"

namespace Testing {

/// A game in a scene of a test's own, one frame in: a camera that sees 100 pixels as one unit, and `objects`.
class Stage : public TestGame {
public:
    static constexpr int sceneIndex = 20;

    explicit Stage(const std::string& objects = "", ContentFiles::Overlay files = {})
        : TestGame({.scene = sceneIndex, .files = WithScene(objects, std::move(files))}) {
        Step();
    }

    /// Replaces the scene with a fresh copy of itself.
    void Reload() {
        Scenes().Load(sceneIndex, LoadMode::Replace);
        EXPECT_TRUE(WaitUntil([] { return !Scenes().IsLoading(); }));
    }

    static Vec2 OnScreen(Vec2 world) { return Camera::Main()->WorldToScreen(world); }

private:
    static ContentFiles::Overlay WithScene(const std::string& objects, ContentFiles::Overlay files) {
        files[fmt::format("scenes/{}.yaml", sceneIndex)] =
            "objects:\n- {name: Camera, tag: MainCamera, components: {Camera: {orthographicSize: 9.6}}}\n" +
            objects;
        return files;
    }
};

MATCHER_P(IsAt, point, fmt::format("is at {}", point)) {
    *result_listener << fmt::format("{}", Vec2(arg));
    return glm::distance(Vec2(arg), point) < 0.01f;
}

}  // namespace Testing
