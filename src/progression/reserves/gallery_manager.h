#pragma once

#include "progression/camera/camera_selection.h"
#include "progression/reserves/collectable.h"
#include "progression/reserves/empty_gallery.h"
#include "services/scenes/scene_transition_manager.h"
#include "services/systems/state_machine.h"

namespace Mossgrove {

/// Loading the reserves, laying out their buttons, waiting for a new one to be placed, and free navigation.
enum class GalleryStates { CARREGANDO = 0, GERANDO_RESERVAS = 1, POSICIONANDO = 2, NAVEGANDO = 3 };

/// The reserves map: it lays out a button for each unlocked reserve, starts the one that is chosen, and
/// resets the player's progress. Its object is named "InventoryManager".
class GalleryManager : public StateMachine<GalleryManager> {
public:
    Ref<Gallery> firstGallery;    ///< shown alone on the very first visit
    Ref<Gallery> dinoGallery;     ///< shown to a player whose avatar has the dinosaur record
    Ref<Template> galleryPrefab;  ///< its size is the step of the grid
    Ref<SceneObject> mainCanvas;
    Ref<CameraSelection> cameraSelector;
    Ref<SceneTransitionManager> sceneTransitionManager;
    Ref<Sound> defaultLevelSelectTheme, selectSound;
    Ref<InventoryObject> scientificProgress;  ///< the collection, for the reset to empty
    /// For placing a reserve by hand: the reserve, and the places on offer.
    Ref<Gallery> nextGallery;
    std::vector<Ref<EmptyGallery>> emptyGalleries;
    DATA_FIELDS(GalleryManager, (Component), firstGallery, dinoGallery, galleryPrefab, mainCanvas,
                cameraSelector, sceneTransitionManager, defaultLevelSelectTheme, selectSound,
                scientificProgress, nextGallery, emptyGalleries)

    static constexpr const char* firstPlaythroughKey = "FirstPlaythrough";
    static constexpr const char* reserveListKey = "RESERVE_LIST";
    static constexpr const char* allLevelsKey = "ACH_COMPLETE_ALL_LEVELS";

    GalleryStates galleryStates = GalleryStates::CARREGANDO;
    /// The unlocked reserves by number, and then the dinosaur's when it is open.
    std::vector<Ref<Gallery>> galleriesCompleted;
    Ref<Gallery> lastUnlockedGallery;
    std::vector<Ref<GallerySelection>> galleriesPositioned;
    std::vector<Ref<EmptyGallery>> EmptyGalleries;
    std::vector<Ref<Collectable>> Collectables;

    static bool GalleryCompleted(const Ref<Gallery>& gallery) {
        return gallery->reservaCompletada && gallery->Unlocked();
    }
    static bool GalleryCompletedEditor(const Ref<Gallery>& gallery) { return gallery->reservaCompletada; }

    Routine LoadReserves();
    void SetupGalleries();
    /// A new button with the reserve's number.
    GallerySelection& SetupGallerySelection(const Ref<Gallery>& gallery, SceneObject& parent);
    void SelectReserve(const Gallery& gallery);

    /// Erases all progress, from the saves and from memory. The map stays as it is until it is loaded again.
    void PurgeSaves();
    void PurgeInventories() const;
    static void PurgeAchievements();

    // Placing reserves by hand and showing what they have yielded, which the shipped map does not do.

    void ChangeState(GalleryStates newState);
    /// Offers the free places, and lays out the map once one is picked.
    Routine PositioningEvent(float duration);
    /// Puts `nextGallery` there.
    void PositionGallerySelection(Vec2 pos);
    static void SpawnReserve(const GallerySelection& button);
    /// A new button with the reserve's name.
    void SetupGallerySelection(const Ref<Gallery>& gallery);
    /// Buttons for the unlocked reserves, each where it was last placed.
    void PresetOldGalleries();
    /// An icon for each thing in the reserve's inventory.
    static void SetupGallery(const Gallery& gallery, SceneObject& parent);
    void Subscribe(Collectable& icon) { Collectables.emplace_back(icon); }
    void Subscribe(EmptyGallery& slot) { EmptyGalleries.emplace_back(slot); }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateUpdate() override;

private:
    GallerySelection& AddButton(const Ref<Gallery>& gallery, SceneObject& parent);
    void LayOutButtons();
    void SaveReserveList() const;

    Ref<CameraMovement> cameraMovement;
    bool firstPlayThrough = true;
};

namespace ReservaStates {

class Loading : public State<GalleryManager> {
public:
    using State::State;
};

}  // namespace ReservaStates
}  // namespace Mossgrove
