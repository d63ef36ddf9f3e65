#pragma once

#include "board/collectables/collectable_data.h"
#include "board/collectables/inventory_container.h"

namespace Mossgrove {

/// An inventory of species: what a level yields, or the science collection.
class InventoryObject : public InventoryContainer<CollectableObject> {
public:
    DATA_FIELDS(InventoryObject, (InventoryContainer<CollectableObject>))

    int ContainerTotalAmount() const {
        int total = 0;
        for (const Slot& slot : Container) total += slot.amount;
        return total;
    }
    int GetTotalAmount() const { return ContainerTotalAmount(); }
};

}  // namespace Mossgrove
