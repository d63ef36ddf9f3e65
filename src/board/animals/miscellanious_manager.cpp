/*
 * Connects saved animals to the level's inventory: creation offers this manager to the carrier,
 * and while enabled each saved animal adds one of its reward.
 */
#include "board/animals/miscellanious_manager.h"

#include "board/animals/animal_behaviour.h"
#include "board/levels/preload_level_handler.h"

namespace Mossgrove {

void MiscellaniousManager::OnCreate() {
    if (const auto carrier = PreloadLevelHandler::Carrying()) carrier->SetLevelInventory(*this);
    // A living earlier instance wins and this one removes itself; one already marked for
    // destruction is replaced.
    if (instance && !instance->IsDoomed())
        DestroyComponent();
    else
        instance = this;
}

void MiscellaniousManager::OnEnable() {
    AnimalBehaviour::OnSaved.Subscribe(WhileEnabled(), [this](const auto& reward) { EnqueueObject(reward); });
}

void MiscellaniousManager::EnqueueObject(const Ref<CollectableObject>& collectable) {
    levelInventory->AddCollectable(collectable, 1);
}

}  // namespace Mossgrove
