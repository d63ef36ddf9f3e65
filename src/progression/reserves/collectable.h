#pragma once

#include "board/collectables/collectable_data.h"

namespace Mossgrove {

class GalleryManager;

/// The icon of one thing that a reserve has yielded, on an object with an Image. It takes taps and does
/// nothing with them.
class Collectable : public Component, public PointerHandler {
public:
    Ref<CollectableObject> collectable;
    Ref<Text> textDisplay;
    DATA_FIELDS(Collectable, (Component), collectable, textDisplay)

    Ref<Image> background;

    Ref<CollectableObject> GetCollectable() const { return collectable; }
    void SetCollectable(const Ref<CollectableObject>& item) { collectable = item; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Ref<GalleryManager> galleryManagerGroup;
};

}  // namespace Mossgrove
