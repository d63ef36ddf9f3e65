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
    std::vector<Ref<ScientificData>> science;
    std::set<bool> initialFlags;  ///< the values of `collected` that the entries came with
};

/// Marks the object that holds the science collection. The grid does all the work.
class ScientificProgressManager : public Component {
public:
    DATA_FIELDS(ScientificProgressManager, (Component))

    static void initializeScientificProgress() {}
};

}  // namespace Mossgrove
