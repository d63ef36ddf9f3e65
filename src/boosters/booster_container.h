#pragma once

#include "board/collectables/inventory_container.h"
#include "boosters/booster.h"

namespace Mossgrove {

/// A stock of boosters: the player's, or what the shop has on offer.
class BoosterContainer : public InventoryContainer<Booster> {
public:
    DATA_FIELDS(BoosterContainer, (InventoryContainer<Booster>))

    static constexpr const char* inventoryKey = "PlayerBoostersInventory";
    /// Present in the save-game store once the player has come by a booster.
    static constexpr const char* unlockKey = "BoosterFeatureUnlocked";

    /// The player's one inventory, read from the save-game store on its first use.
    static BoosterContainer& OfPlayer();
    /// Adds to the player's inventory, unlocks the dock and saves both.
    static void GivePlayer(const Ref<Booster>& booster, int amount);
    static void SavePlayers() { OfPlayer().Save(inventoryKey); }
    /// For the reset of progress: the boosters and the unlock go, from memory and from the save.
    static void ResetPlayers();
    static bool IsUnlocked() { return SaveGame().HasKey(unlockKey); }

    using InventoryContainer::AddCollectable;
    /// A platform item takes no slot of its own: the shop hands out the booster that it stands for.
    void AddCollectable(const IVexloBooster& /*booster*/, const VerdanBlocksItem& /*item*/) {}
    /// Takes no more than there is.
    void Remove(const Ref<Booster>& booster, int quantity) override;
    Ref<Booster> Select(const Ref<Booster>& booster) override {
        return FindSlot(booster) ? booster : nullptr;
    }
    int AmountOf(const Ref<Booster>& booster);

private:
    static inline Ref<BoosterContainer> players;
};

}  // namespace Mossgrove
