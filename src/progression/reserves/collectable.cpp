/*
 * Looks up the gallery manager and its own Image when created, and registers with that manager on
 * the first frame.
 */
#include "progression/reserves/collectable.h"

#include "progression/reserves/gallery_manager.h"

namespace Mossgrove {

void Collectable::OnCreate() {
    galleryManagerGroup = Scenes().Find("InventoryManager")->Get<GalleryManager>();
    background = Object().Get<Image>();
}

void Collectable::OnFirstFrame() { galleryManagerGroup->Subscribe(*this); }

}  // namespace Mossgrove
