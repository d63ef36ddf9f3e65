/*
 * Decides which reserves are unlocked and keeps that in the preferences. A win copies the level's
 * yield into levelInventory, then rechecks every reserve that LoadAll returns, since one reserve's
 * yield can unlock another.
 */
#include "progression/reserves/gallery.h"

namespace Mossgrove {

std::vector<Ref<Gallery>> Gallery::LoadAll() {
    std::vector<Ref<Gallery>> all = Assets().LoadAll<Gallery>("ReservaGalleries");
    std::erase_if(all, [](const Ref<Gallery>& gallery) { return gallery->isExtra; });
    std::ranges::stable_sort(all, {}, [](const Ref<Gallery>& gallery) { return gallery->numeroDaReserva; });
    return all;
}

void Gallery::CheckCompletedConditions() {
    const int gathered = inventoryToUnlock ? inventoryToUnlock->ContainerTotalAmount() : 0;
    // With the default threshold of -1, even a missing inventory, counted as 0, unlocks the
    // reserve.
    if (!Unlocked() && gathered >= numDeObjetosSalvosParaDesbloqueio) {
        Log::Info("{} DESBLOQUEADA", galleryName);
        Prefs().Save(ReserveUnlockKey(), numeroDaReserva);
    }
    // Read from the stored key, so emptying the inventory later does not lock the reserve again.
    reservaCompletada = Unlocked();
}

void Gallery::OnLevelWon() {
    if (levelInventory) levelInventory->Container = levelToLoad->inventoryObject->Container;
    for (const Ref<Gallery>& gallery : LoadAll()) gallery->CheckCompletedConditions();
}

void Gallery::Forget() {
    for (const auto& inventory : {levelInventory, inventoryToUnlock, levelToLoad->inventoryObject})
        if (inventory) inventory->Container.clear();
    levelToLoad->RestoreGift();
    reservaCompletada = positioned = false;
    galleryPosition = Vec2{0};
    SaveGame().DeleteKey(ReservePositionKey());
}

Vec2 Gallery::GetPosition(int /*index*/, const InventoryObject::Slot& /*slot*/, int seed) const {
    const Vec2 point = IVec2{Random().Range(0, seed), Random().Range(0, seed)};
    const float radius = glm::length(GallerySize());
    // With size 16 by 16 the radius is about 11.3, so (30, 40) becomes about (6.8, 9.1). A zero
    // point is never normalized.
    return glm::length(point) > radius ? glm::normalize(point) * radius : point;
}

}  // namespace Mossgrove
