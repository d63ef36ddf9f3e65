/*
 * Ties a map button to its reserve and decides when it can be clicked. SetGallery has to run
 * before SetPosition and CheckCameraPanning, because both work through thisGallery.
 */
#include "progression/reserves/gallery_selection.h"

namespace Mossgrove {

void GallerySelection::OnCreate() {
    button = Object().Get<Button>();
    reservaText = Object().GetInChildren<Text>();
}

void GallerySelection::SetGallery(const Ref<Gallery>& gallery) {
    thisGallery = gallery;
    // An empty name or a missing medallion leaves the object as it was.
    if (!gallery->buttonName.empty()) Object().name = gallery->buttonName;
    if (gallery->medallion) GetImage().sprite = gallery->medallion;
}

void GallerySelection::SetPosition(Vec2 pos) const {
    Object().anchoredPosition = thisGallery->galleryPosition = pos;
    thisGallery->positioned = true;
    if (!thisGallery->IsPlayable()) {
        button->interactable = false;
        GetImage().color = Colors::grey;
    }
    SaveGame().Save(thisGallery->ReservePositionKey(), pos);
}

void GallerySelection::CheckCameraPanning(const CameraMovement& cameraMovement) const {
    constexpr float longestTap = 0.25f;
    // A pan of 0.3 seconds disables the button, while one of 0.2 still counts as a tap.
    const bool dragged = cameraMovement.moving && cameraMovement.panTimer > longestTap;
    button->interactable = !dragged && !closed && thisGallery->IsPlayable();
}

}  // namespace Mossgrove
