#pragma once

#include "services/game.h"

namespace Mossgrove {

/// Puts its object's canvas before the main camera, on the sorting layer "UI".
class GetMainCamera : public Component {
public:
    DATA_FIELDS(GetMainCamera, (Component))

protected:
    void OnFirstFrame() override;
};

/// Gives its object's pixel-perfect camera a reference resolution of the screen's shape.
class BasePixelCameraScreenAdjust : public Component {
public:
    int refResolutionX = Screen::width;
    DATA_FIELDS(BasePixelCameraScreenAdjust, (Component), refResolutionX)

protected:
    void OnCreate() override;
};

/// Measures the view, and the layers of a background that is to fill it.
class BgScrollLoop : public Component {
public:
    std::vector<Ref<SceneObject>> levels;
    Ref<Camera> mainCam;  ///< its own object's when empty
    DATA_FIELDS(BgScrollLoop, (Component), levels, mainCam)

    Vec2 screenBounds{0};  ///< the top right corner of the view, in the world

    /// The size of a layer's sprite, in the world.
    static Vec2 LoadLevels(const SceneObject& level) { return level.Get<SpriteRenderer>()->Bounds().Size(); }

protected:
    void OnCreate() override;
};

/// A forest spirit that peeks out for a moment.
class Lorewind_MythAppears : public Component {
public:
    Ref<SpriteRenderer> _renderer;
    DATA_FIELDS(Lorewind_MythAppears, (Component), _renderer)

    void Appear(Vec2 pos) const;
};

/// Lets a button open an address in the system's browser.
class HyperLink : public Component {
public:
    DATA_FIELDS(HyperLink, (Component))

    static void GoToSite(const std::string& url) { System().OpenUrl(url); }
};

}  // namespace Mossgrove
