/*
 * Gives the level's inventory one shared access point, through a static instance that OnCreate
 * sets.
 */
#pragma once

#include "board/collectables/inventory_object.h"

namespace Mossgrove {

/// Holds the level's inventory, and records every saved animal in it.
class MiscellaniousManager : public Component {
public:
    // Has to be set before the first animal is saved, since EnqueueObject uses it without a test.
    Ref<InventoryObject> levelInventory;
    DATA_FIELDS(MiscellaniousManager, (Component), levelInventory)

    static inline Ref<MiscellaniousManager> instance;
    // Null until a manager has been created.
    static Ref<MiscellaniousManager> Instance() { return instance; }

    Ref<InventoryObject> GetInventory() const { return levelInventory; }
    void SetInventory(const Ref<InventoryObject>& inventory) { levelInventory = inventory; }
    void EnqueueObject(const Ref<CollectableObject>& collectable);

protected:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace Mossgrove
