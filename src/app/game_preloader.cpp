/*
 * Runs the splash as one timed routine: the animation plays, the level goes to the handler, and
 * the change to the menu starts. OnCreate has to run first, because it finds the image and the
 * parent that the later steps animate or pass on.
 */
#include "app/game_preloader.h"

#include "board/levels/preload_level_handler.h"

namespace Mossgrove {
namespace {

constexpr float hopHeight = 450;
constexpr float pauseAfterSplash = 1, pauseBeforeLoad = 2;

}  // namespace

void GamePreloader::OnCreate() {
    trueLoadImage = loadingImage->Object().Child(0).Get<Image>();
    imageParent = loadingImage->Object().Parent();
    LoadingScreen->SetLoadingScreen(*loadingImage);
    LoadingScreen->SetLoadingScreen(*trueLoadImage);
}

Sequence GamePreloader::Splash() {
    return Sequence(this)
        .Append(Tweens::ScaleX(*imageParent, imageParent->scale.x, 0.25f).From(0.75f))
        .Append(Tweens::Fade(*loadingImage, 1, 0.2f).From(0.0f))
        .Insert(0.1f, Tweens::AnchorMoveY(*imageParent, hopHeight, 0.45f).SetEase(Ease::OutSine).Loops(2))
        .Insert(1, Tweens::Fade(*progressText, 1, 0.3f).From(0.0f));
}

Routine GamePreloader::Preload() {
    // The last tween ends at 1 + 0.3 = 1.3 s, so the level is handed over after 2.3 s and the menu
    // starts at 4.3 s.
    const float splashSeconds = Splash().Duration();
    co_await RealSeconds(splashSeconds + pauseAfterSplash);
    PreloadLevelHandler::Instance()->PreloadLevelData = preloadLevel;
    co_await RealSeconds(pauseBeforeLoad);
    sceneTransition->ChangeScene(SceneIndex::menu, trueLoadImage, progressText);
}

}  // namespace Mossgrove
