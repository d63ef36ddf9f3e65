/*
 * Builds the map of reserves and opens the level of the one that is picked. OnCreate collects the
 * unlocked reserves; OnFirstFrame then enters the first phase, and ChangeState leads from loading
 * through layout to browsing. LoadReserves makes the buttons, SetupGalleries places them and saves
 * the list, and a click ends in SelectReserve. The list galleriesPositioned is shared by all the
 * later steps, and input stays paused from OnCreate until the layout is done.
 */
#include "progression/reserves/gallery_manager.h"

#include "board/levels/preload_level_handler.h"
#include "platform/game/vexlo_verdan_manager.h"
#include "progression/achievements/achievement_manager.h"
#include "services/audio/audio_manager.h"
#include "services/input/input_manager.h"

namespace Mossgrove {

void GalleryManager::OnCreate() {
    // The key is only ever written by a visit, so even an unreadable one tells of one.
    if (SaveGame().HasKey(firstPlaythroughKey))
        firstPlayThrough = SaveGame().Load<bool>(firstPlaythroughKey).value_or(false);
    AudioManager::instance->Play(defaultLevelSelectTheme);
    InputManager::Instance()->Pause();
    cameraMovement = cameraSelector->Object().Get<CameraMovement>();

    const std::vector<Ref<Gallery>> all = Gallery::LoadAll();
    for (const Ref<Gallery>& gallery : all) {
        // Runs before the reserve is counted, because this check may be what unlocks it.
        gallery->CheckCompletedConditions();
        Log::Info("{}", gallery->Id());
        if (GalleryCompleted(gallery)) galleriesCompleted.push_back(gallery);
    }
    // The list is sorted by number, so the last entry is the unlocked reserve with the highest
    // one.
    if (!galleriesCompleted.empty()) lastUnlockedGallery = galleriesCompleted.back();
    if (galleriesCompleted == all) {
        SaveGame().Save(allLevelsKey, true);
        AchievementManager::instance->SetAchievement("ACH_COMPLETE_ALL_RESERVES");
    }
}

void GalleryManager::OnFirstFrame() {
    const Ref<VexloVerdanManager> platform = VexloVerdanManager::instance;
    // Added only now, after OnCreate has compared the unlocked reserves with the full list; an
    // extra entry there would make the two differ.
    if (VexloVerdanManager::useVexlo && platform && dinoGallery && platform->GetDinoAchieve())
        galleriesCompleted.push_back(dinoGallery);
    ChangeState(GalleryStates::CARREGANDO);
    AchievementManager::instance->CheckAchievements();
}

// Entering a phase starts its work at once, and that work calls back here for the next phase.
// Every known phase returns from the switch, so only a value outside the enum reaches the throw.
void GalleryManager::ChangeState(GalleryStates newState) {
    constexpr float offerSeconds = 0.75f;
    galleryStates = newState;
    switch (newState) {
        case GalleryStates::CARREGANDO: StartRoutine(LoadReserves()); return;
        case GalleryStates::GERANDO_RESERVAS: SetupGalleries(); return;
        case GalleryStates::POSICIONANDO: StartRoutine(PositioningEvent(offerSeconds)); return;
        case GalleryStates::NAVEGANDO: return;
    }
    throw std::out_of_range(fmt::format("the map has no phase {}", static_cast<int>(newState)));
}

Routine GalleryManager::LoadReserves() {
    cameraSelector->SelectCamera(cameraSelector->PeekFront());
    // The first visit shows firstGallery alone, whatever is unlocked. The flag is cleared in
    // memory and in the save together, so later visits take the other branch.
    if (std::exchange(firstPlayThrough, false)) {
        SaveGame().Save(firstPlaythroughKey, false);
        SetupGallerySelection(firstGallery, *mainCanvas);
    } else {
        for (const Ref<Gallery>& gallery : galleriesCompleted) SetupGallerySelection(gallery, *mainCanvas);
        co_await NextFrame();
    }
    ChangeState(GalleryStates::GERANDO_RESERVAS);
}

GallerySelection& GalleryManager::AddButton(const Ref<Gallery>& gallery, SceneObject& parent) {
    GallerySelection& selection = *galleryPrefab->Instantiate(parent).Get<GallerySelection>();
    selection.SetGallery(gallery);
    // Only a starting place: LayOutButtons moves the button into the grid.
    selection.Object().anchoredPosition = gallery->galleryPosition;
    selection.button->onClick.Subscribe(this, [this, gallery] {
        // The map moves with the finger, so a drag ends on the button on which it began.
        if (!cameraMovement->WasGesture()) SelectReserve(*gallery);
    });
    // Being in this list is what gets a button laid out, saved, checked for panning and locked
    // when a reserve is picked.
    galleriesPositioned.emplace_back(selection);
    return selection;
}

GallerySelection& GalleryManager::SetupGallerySelection(const Ref<Gallery>& gallery, SceneObject& parent) {
    GallerySelection& selection = AddButton(gallery, parent);
    selection.reservaText->text += fmt::format(" {}", gallery->numeroDaReserva + 1);
    return selection;
}

void GalleryManager::SetupGalleries() {
    // One transaction covers the layout and the list, so anything the layout stores is written
    // along with it.
    Storage().Transaction([this] {
        LayOutButtons();
        SaveReserveList();
    });
    // Winning the third reserve is what unlocks the fourth.
    if (std::ranges::count_if(galleriesCompleted, GalleryCompleted) == 4)
        AchievementManager::instance->SetAchievement("ACH_COMPLETE_3_RESERVES");
    AchievementManager::instance->CheckAchievements();
    ChangeState(GalleryStates::NAVEGANDO);
    // Nothing waits for the pop-in animation, so input can return while buttons are still growing.
    InputManager::Instance()->Resume();
}

void GalleryManager::LayOutButtons() {
    constexpr int columns = 3;
    constexpr float popInterval = 0.25f, popSeconds = 0.6f;
    // Also guarantees that the completion handler below finds a last button to centre on.
    if (galleriesPositioned.empty()) return;

    const Sequence popIn(this);
    for (int i = 0; const Ref<GallerySelection>& selection : galleriesPositioned) {
        // Fills rows of three from the left: the fifth button, i = 4, lands in column 1 of row 1
        // and pops in after 1 second.
        const Vec2 cell = IVec2{i % columns, i / columns};
        selection->SetPosition(cell * selection->GetSize());
        cameraSelector->camMove->AddBoxLimit(0, cell.y);
        popIn.Insert(static_cast<float>(i++) * popInterval,
                     Tweens::Scale(selection->Object(), 1, popSeconds).From(0.0f));
    }
    // The camera changes only once the last button has grown, and centres on that one. The
    // division turns the button's position into world units.
    popIn.OnComplete(this, [this] {
        cameraSelector->SelectCamera(cameraSelector->PeekBack());
        cameraSelector->CenterAllCamerasAtPos(galleriesPositioned.back()->Pos() / Sprite::unitsPerWorldUnit);
    });
}

void GalleryManager::SaveReserveList() const {
    std::vector<Ref<Gallery>> placed;
    placed.reserve(galleriesPositioned.size());
    for (const Ref<GallerySelection>& selection : galleriesPositioned)
        placed.push_back(selection->thisGallery);
    SaveGame().Save(reserveListKey, placed);
}

void GalleryManager::SelectReserve(const Gallery& gallery) {
    // A click that comes during a scene change is ignored, so the chosen level cannot be replaced
    // halfway.
    if (SceneTransitionManager::IsChanging()) return;
    if (selectSound) AudioManager::instance->Play(selectSound);
    gallery.levelToLoad->GetScene();
    sceneTransitionManager->SceneToChange(gallery.levelToLoad->transition);
    PreloadLevelHandler::Instance()->PreloadLevelData = gallery.levelToLoad;
    // Locks every button, not just the one clicked, since the map stays on screen while the change
    // runs.
    for (const Ref<GallerySelection>& selection : galleriesPositioned) {
        selection->closed = true;
        selection->button->interactable = false;
    }
}

void GalleryManager::OnLateUpdate() {
    for (const Ref<GallerySelection>& selection : galleriesPositioned)
        selection->CheckCameraPanning(*cameraMovement);
}

}  // namespace Mossgrove
