/*
 * Sets up a canvas, a camera or a view once as its component starts; Appear alone runs on demand.
 */
#include "services/ui/scene_helpers.h"

namespace Mossgrove {

void GetMainCamera::OnFirstFrame() {
    Canvas& canvas = *Object().Get<Canvas>();
    canvas.worldCamera = Camera::Main();
    canvas.sortingLayer = "UI";
}

void BasePixelCameraScreenAdjust::OnCreate() {
    PixelPerfectCamera& camera = *Object().Get<PixelPerfectCamera>();
    camera.refResolutionX = refResolutionX;
    // Multiplies before dividing to keep the fraction: a width of 320 on a 1080 by 1920 screen
    // gives about 568.
    camera.refResolutionY = refResolutionX * Screen::height / Screen::width;
}

void BgScrollLoop::OnCreate() {
    if (!mainCam) mainCam = Object().Get<Camera>();
    screenBounds = mainCam->View().max;
}

void Lorewind_MythAppears::Appear(Vec2 pos) const {
    constexpr float peekHeight = 1, peekSeconds = 0.6f;
    Object().SetPosition(pos);
    Tweens::MoveY(Object(), peekHeight, peekSeconds).Loops(2);
}

}  // namespace Mossgrove
