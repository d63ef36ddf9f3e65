#pragma once

#include "board/collectables/inventory_object.h"
#include "board/collectables/scientific_data.h"

namespace Mossgrove {

/// The science collection's grid, whose children are its entries. As it is first shown, it opens those that
/// the player has collected and brings them to the front.
class ReorganizeInsideGrid : public Component {
public:
    Ref<InventoryObject> inventory;  ///< takes the saved collection, when there is one
    DATA_FIELDS(ReorganizeInsideGrid, (Component), inventory)

    void SetupSlots() const;
    void Organize();

protected:
    void OnFirstFrame() override;

private:
    std::vector<Ref<SceneObject>> objs;
    std::vector<Ref<ScientificData>> science;
    std::vector<int> testint;  ///< 1 for each entry that came as collected, else 0
};

/// Marks the object that holds the science collection. The grid does all the work.
class ScientificProgressManager : public Component {
public:
    DATA_FIELDS(ScientificProgressManager, (Component))

    static void initializeScientificProgress() {}
};

}  // namespace Mossgrove
