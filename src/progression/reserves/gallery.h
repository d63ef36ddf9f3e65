#pragma once

#include "board/levels/preload_level.h"

namespace Mossgrove {

/// A reserve: one level as the map shows it. Here "completed" means unlocked, which a reserve stays for good.
class Gallery : public Asset, public IReserve {
public:
    std::string galleryName =
        "Nova Reserva";       ///< with the number, its key in the saves: do not change either
    int numeroDaReserva = 1;  ///< shown plus one
    Ref<PreloadLevel> levelToLoad;
    /// What the level had yielded when it was last won. The level's own inventory also fills in games that
    /// are lost or left, so the next reserve's `inventoryToUnlock` is this one.
    Ref<InventoryObject> levelInventory;
    Ref<InventoryObject> inventoryToUnlock;  ///< none counts as an empty one
    int numDeObjetosSalvosParaDesbloqueio = -1;
    /// The platform opens it, and progress does not: it is never unlocked and counts towards nothing.
    bool isExtra = false;
    Ref<Sprite> medallion;
    std::string buttonName;
    Vec2 gallerySize{16}, galleryPosition{0};
    DATA_FIELDS(Gallery, (Asset), galleryName, numeroDaReserva, levelToLoad, levelInventory,
                inventoryToUnlock, numDeObjetosSalvosParaDesbloqueio, isExtra, medallion, buttonName,
                gallerySize, galleryPosition)

    bool reservaCompletada = false, positioned = false;

    /// Those of data/ReservaGalleries/ that progress unlocks, by number.
    static std::vector<Ref<Gallery>> LoadAll();

    std::string ReserveUnlockKey() const { return galleryName + std::to_string(numeroDaReserva); }
    std::string ReservePositionKey() const { return galleryName + Id(); }

    /// Decides whether it is unlocked, and stores a new unlock.
    void CheckCompletedConditions();
    bool Unlocked() const { return Prefs().HasKey(ReserveUnlockKey()); }
    bool unlocked() const { return Unlocked(); }
    bool IsPlayable() const { return isExtra || unlocked(); }
    bool IsCompleted() const override { return reservaCompletada; }
    void OnLevelWon() override;
    /// Makes it and its level as they were before they were ever played, but for the unlock key.
    void Forget();

    Vec2 GallerySize() const { return gallerySize * 0.5f; }
    Vec2 GetPosition() const { return galleryPosition; }
    /// A random point below `seed` on both axes, drawn in to within the reserve's radius.
    Vec2 GetPosition(int index, const InventoryObject::Slot& slot, int seed) const;
    Ref<PreloadLevel> GetPreloadLevel() const { return levelToLoad; }
    std::vector<InventoryObject::Slot> GetInventoryCollectables() const { return levelInventory->Container; }
};

}  // namespace Mossgrove
