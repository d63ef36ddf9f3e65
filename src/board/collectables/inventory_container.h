#pragma once

#include "services/game.h"

namespace Mossgrove {

/// How many there are of one asset.
template <class T>
struct InventorySlot {
    Ref<T> item;
    int amount = 0;
    std::string slotId = "InvSlot";
    DATA_FIELDS(InventorySlot, (), slotId, item, amount)

    const std::string& GetID() const { return slotId; }
    Ref<T> getItem() const { return item; }
    int GetAmount() const { return amount; }
    bool isEmpty() const { return amount <= 0; }

    /// Returns what it added: a slot that is overdrawn takes nothing more.
    int AddAmount(int n) {
        if (amount < 0) return 0;
        amount += n;
        return n;
    }
};

/// An asset that counts other assets, in one slot each.
template <class T>
class InventoryContainer : public Asset {
public:
    using Slot = InventorySlot<T>;

    std::vector<Slot> Container;
    DATA_FIELDS(InventoryContainer, (Asset), Container)

    /// Gives the item an empty slot, unless it has one.
    virtual void AddCollectable(const Ref<T>& item) { AddCollectable(item, 0); }
    virtual void AddCollectable(const Ref<T>& item, int amount) {
        if (Slot* slot = FindSlot(item))
            slot->AddAmount(amount);
        else
            Container.push_back({item, amount});
    }
    virtual void AddRange(const std::vector<Slot>& slots) {
        for (const Slot& slot : slots) AddCollectable(slot.item, slot.amount);
    }
    /// The slot stays, whatever is left in it.
    virtual void Remove(const Ref<T>& item, int quantity) {
        if (Slot* slot = FindSlot(item)) slot->AddAmount(-quantity);
    }
    /// Only inventories whose items are used have anything to hand out.
    virtual Ref<T> Select(const Ref<T>& /*item*/) { return nullptr; }
    static bool isEmtpy(const Slot& slot) { return slot.isEmpty(); }

    /// Null when the item has no slot. Good until the next one is added.
    Slot* FindSlot(const Ref<T>& item) {
        const auto slot = std::ranges::find(Container, item, &Slot::item);
        return slot == Container.end() ? nullptr : &*slot;
    }

    /// Writes the slots to the save-game store, each item by its id.
    void Save(const std::string& key) const { SaveGame().Save(key, Container); }
    /// Takes the saved slots in place of its own; it is empty when nothing is saved under the key.
    void Load(const std::string& key) { Container = SavedSlots(key); }
    /// A saved slot that cannot be read, or whose item no longer exists, is left out.
    static std::vector<Slot> SavedSlots(const std::string& key) {
        std::vector<Slot> slots = SaveGame().LoadList<Slot>(key);
        std::erase_if(slots, [](const Slot& slot) { return !slot.item; });
        // Whatever a save says, there is room to add to it and take from it.
        constexpr int most = 999'999;
        for (Slot& slot : slots) slot.amount = std::clamp(slot.amount, -most, most);
        return slots;
    }

protected:
    InventoryContainer() = default;
};

}  // namespace Mossgrove
