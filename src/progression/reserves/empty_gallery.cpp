/*
 * A map slot that changes colour under the pointer and, when clicked, tells its listeners where it
 * is. CreateEmptyGallery builds one from scratch in code.
 */
#include "progression/reserves/empty_gallery.h"

namespace Mossgrove {

void EmptyGallery::OnCreate() {
    background = Object().Get<Image>();
    background->maskable = false;
}

void EmptyGallery::OnPointerClick() {
    background->color = {0.4f, 0.4f, 0.4f, 0.8f};
    OnSelect.Raise(Object().anchoredPosition);
    selected = true;
}

void EmptyGallery::SetReservaRef(const Ref<GallerySelection>& button) {
    Reserva = button;
    Object().size = button->GetSize();
}

void EmptyGallery::SetGrid(const GalleryGrid<EmptyGallery>& /*grid*/, int cellX, int cellY) {
    x = cellX;
    y = cellY;
}

Ref<EmptyGallery> Utils::CreateEmptyGallery(SceneObject& parent, Vec2 localPos) {
    SceneObject& slot = Scenes().CreateObject("EmptyGallery");
    slot.SetParent(parent);
    slot.SetPosition(localPos);
    // The Image goes on before the EmptyGallery, whose OnCreate looks it up and writes to it.
    slot.Add<Image>();
    return slot.Add<EmptyGallery>();
}

}  // namespace Mossgrove
