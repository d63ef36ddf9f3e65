/*
 * Holds the player's stock of boosters in memory and writes it to the save-game store. The first
 * call of OfPlayer builds it from the saved slots, and the other static methods go through that
 * same object.
 */
#include "boosters/booster_container.h"

namespace Mossgrove {

BoosterContainer& BoosterContainer::OfPlayer() {
    if (!players) {
        players = Assets().Create<BoosterContainer>(inventoryKey);
        // A saved amount below 0 is read as 0.
        for (const Slot& slot : SavedSlots(inventoryKey))
            players->AddCollectable(slot.item, std::max(slot.amount, 0));
    }
    return *players;
}

void BoosterContainer::GivePlayer(const Ref<Booster>& booster, int amount) {
    OfPlayer().AddCollectable(booster, amount);
    Storage().Transaction([] {
        SavePlayers();
        SaveGame().Save(unlockKey, true);
    });
}

void BoosterContainer::ResetPlayers() {
    // The one inventory is emptied, not replaced, so a controller that holds a reference to it
    // sees the change.
    OfPlayer().Container.clear();
    Storage().Transaction([] {
        SaveGame().DeleteKey(inventoryKey);
        SaveGame().DeleteKey(unlockKey);
    });
}

void BoosterContainer::Remove(const Ref<Booster>& booster, int quantity) {
    // With 2 in stock, a quantity of 5 removes 2; a booster without a slot counts as 0.
    InventoryContainer::Remove(booster, std::min(quantity, AmountOf(booster)));
}

int BoosterContainer::AmountOf(const Ref<Booster>& booster) {
    const Slot* slot = FindSlot(booster);
    return slot ? slot->amount : 0;
}

}  // namespace Mossgrove
