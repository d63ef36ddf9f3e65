#pragma once

#include "progression/camera/camera_gestures.h"
#include "progression/reserves/gallery.h"

namespace Mossgrove {

/// A reserve's button on the map. Its object has an Image and a Button, and a Text among its children.
class GallerySelection : public Component {
public:
    DATA_FIELDS(GallerySelection, (Component))

    Ref<Gallery> thisGallery;
    Ref<Button> button;
    Ref<Text> reservaText;
    bool closed = false;  ///< a reserve has been chosen, this one or another

    /// Takes on the reserve's name and medallion.
    void SetGallery(const Ref<Gallery>& gallery);
    /// Places it and stores the place. It turns grey if its reserve is locked.
    void SetPosition(Vec2 pos) const;
    /// Keeps the release of a finger that has been down for a while from counting as a click.
    void CheckCameraPanning(const CameraMovement& cameraMovement) const;

    Vec2 Pos() const { return Object().anchoredPosition; }
    Vec2 GetSize() const { return Object().size; }
    void SetSize(Vec2 size) const { Object().size = size == Vec2{0} ? Vec2{4} : size; }
    Image& GetImage() const { return *Object().Get<Image>(); }

protected:
    void OnCreate() override;
};

}  // namespace Mossgrove
