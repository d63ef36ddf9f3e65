/*
 * Places reserves on the map by hand and shows what they hold. PositioningEvent fades in the slots
 * on offer, waits for a pick, fades them out and moves the manager on to laying out its buttons.
 * PositionGallerySelection and PresetOldGalleries both create a button through
 * SetupGallerySelection and then fetch it as the last entry of galleriesPositioned, so nothing may
 * add another button between the two steps.
 */
#include "progression/reserves/gallery_manager.h"
#include "services/pools/pooling.h"

namespace Mossgrove {

Routine GalleryManager::PositioningEvent(float duration) {
    constexpr float offeredAlpha = 0.4f, fadeInDelay = 0.05f, fadeOutSeconds = 0.5f;
    const Sequence offer(this);
    for (const Ref<EmptyGallery>& slot : emptyGalleries) {
        SceneObject& object = slot->Object();
        object.SetActive(true);
        // Both tweens overlap. With a duration of 1, the slot grows from second 0 to 1 while its
        // background fades in from 0.05 to 0.55.
        offer.Insert(0, Tweens::Resize(object, object.size, duration).From(0.0f));
        offer.Insert(fadeInDelay, Tweens::Fade(*slot->background, offeredAlpha, duration * 0.5f).From(0.0f));
    }
    co_await offer;

    Log::Warning("Waiting for Input");
    const auto isPicked = [](const Ref<EmptyGallery>& slot) { return slot->selected; };
    // An empty list never satisfies any_of, so at least one slot has to be on offer for the wait
    // to end.
    co_await Until([&] { return std::ranges::any_of(emptyGalleries, isPicked); });

    // The member list is emptied before the fades start, so it no longer holds slots that are
    // about to be destroyed. Each callback keeps its own reference to its slot.
    for (const Ref<EmptyGallery>& slot : std::exchange(emptyGalleries, {}))
        Tweens::Fade(*slot->background, 0, fadeOutSeconds).OnComplete(slot, [slot] {
            slot->Object().Destroy();
        });
    ChangeState(GalleryStates::GERANDO_RESERVAS);
}

void GalleryManager::SetupGallerySelection(const Ref<Gallery>& gallery) {
    AddButton(gallery, *mainCanvas).reservaText->text = gallery->galleryName;
}

void GalleryManager::PositionGallerySelection(Vec2 pos) {
    SetupGallerySelection(nextGallery);
    const GallerySelection& button = *galleriesPositioned.back();
    button.SetPosition(pos);
    SpawnReserve(button);
    cameraSelector->CenterCameraAtPos(button.Object().Position());
}

void GalleryManager::SpawnReserve(const GallerySelection& button) {
    constexpr float hopHeight = 250, hopSeconds = 0.25f;
    // The target is worked out from the present height, so the button must be in place first: at y
    // 100 it rises to 350.
    Tweens::AnchorMoveY(button.Object(), button.Pos().y + hopHeight, hopSeconds).Loops(2);
}

void GalleryManager::PresetOldGalleries() {
    Log::Info("{}", SaveGame().HasKey(reserveListKey));
    for (const Ref<Gallery>& gallery : galleriesCompleted) {
        SetupGallerySelection(gallery);
        SceneObject& button = galleriesPositioned.back()->Object();
        // Without a stored place the button stays where it was created.
        if (const auto saved = SaveGame().Load<Vec2>(gallery->ReservePositionKey()))
            button.anchoredPosition = *saved;
        Log::Warning("{}", button.name);
    }
}

void GalleryManager::SetupGallery(const Gallery& gallery, SceneObject& parent) {
    for (const auto& slot : gallery.GetInventoryCollectables()) {
        // An amount of 3 makes three separate icons, and 0 makes none.
        for (int i = 0; i < slot.amount; ++i) {
            Collectable& icon =
                *Pooling::Instance()->Spawn("Collectable", Vec2{0}, 0, parent).Get<Collectable>();
            icon.SetCollectable(slot.item);
            icon.background->sprite = slot.item->image;
        }
    }
}

}  // namespace Mossgrove
