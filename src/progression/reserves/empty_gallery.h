#pragma once

#include "progression/reserves/gallery_selection.h"
#include "services/grids/gallery_grid.h"

namespace Mossgrove {

/// A free place on the map, which the player can pick for a new reserve. Its object has an Image.
class EmptyGallery : public Component, public PointerHandler {
public:
    Event<Vec2> OnSelect;
    DATA_FIELDS(EmptyGallery, (Component), OnSelect)

    Ref<Image> background;
    Ref<GallerySelection> Reserva;
    int x = 0, y = 0;
    bool selected = false;

    void OnPointerEnter() override { background->color = {0.6f, 0.6f, 0.6f, 0.4f}; }
    void OnPointerClick() override;
    void OnPointerExit() override { background->color = {0.1f, 0.1f, 0.1f, 0.4f}; }

    /// Takes the button's size too.
    void SetReservaRef(const Ref<GallerySelection>& button);
    void SetGrid(const GalleryGrid<EmptyGallery>& grid, int cellX, int cellY);
    Vec2 Pos() const { return Object().LocalPosition(); }

protected:
    void OnCreate() override;
};

/// One cell of a grid of free places.
struct EmptyGalleryGrid {
    GalleryGrid<EmptyGallery>& gridGallery;
    int x = 0, y = 0;

    void AddGrid() const { gridGallery.TriggerGridValueChanged(x, y); }
};

namespace Utils {

/// A new free place under `parent`. Despite its name, `localPos` is where it stands in the world.
Ref<EmptyGallery> CreateEmptyGallery(SceneObject& parent, Vec2 localPos);
inline Ref<EmptyGallery> CreateEmptyGallery(Vec2 localPos, SceneObject& parent) {
    return CreateEmptyGallery(parent, localPos);
}

}  // namespace Utils
}  // namespace Mossgrove
