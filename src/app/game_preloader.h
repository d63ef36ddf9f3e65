#pragma once

#include "board/levels/preload_level.h"
#include "services/scenes/scene_transition_manager.h"

namespace Mossgrove {

/// The picture that the splash shows.
class LoadingScreen : public Asset {
public:
    Ref<Sprite> loadingSprite;
    DATA_FIELDS(LoadingScreen, (Asset), loadingSprite)

    void SetLoadingScreen(Image& image) const { image.sprite = loadingSprite; }
};

/// Plays the splash, hands the first level to the carrier and loads the menu.
class GamePreloader : public Component {
public:
    Ref<Mossgrove::LoadingScreen> LoadingScreen;
    Ref<PreloadLevel> preloadLevel;
    Ref<SceneTransitionManager> sceneTransition;
    /// Its parent hops, and the image of its first child fills up as the menu loads.
    Ref<Image> loadingImage;
    Ref<Text> progressText;
    DATA_FIELDS(GamePreloader, (Component), LoadingScreen, preloadLevel, sceneTransition, loadingImage,
                progressText)

protected:
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(Preload()); }

private:
    Sequence Splash();
    Routine Preload();

    Ref<Image> trueLoadImage;
    Ref<SceneObject> imageParent;
};

}  // namespace Mossgrove
