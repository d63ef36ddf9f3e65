/*
 * Loads the saved collection, marks the grid's entries that are found in it, and then reorders the
 * children. The steps depend on their order: the inventory must be filled before it is searched,
 * and the entries sorted after they are marked.
 */
#include "progression/collection/reorganize_inside_grid.h"

#include "board/round/game_manager.h"

namespace Mossgrove {

void ReorganizeInsideGrid::OnFirstFrame() {
    if (SaveGame().HasKey(GameManager::collectionKey)) {
        Log::Info("Yeah Key Exists");
        inventory->Load(GameManager::collectionKey);
    }
    objs = Object().Children();
    for (const Ref<SceneObject>& child : objs) {
        science.push_back(child->Get<ScientificData>());
        // Noted before SetupSlots, which may change collected.
        testint.push_back(int{science.back()->collected});
    }
    SetupSlots();
    Organize();
}

void ReorganizeInsideGrid::SetupSlots() const {
    // With nothing in the inventory the entries stay untouched, and SetProperties is not called
    // either.
    if (inventory->Container.empty()) return;
    for (const Ref<ScientificData>& entry : science) {
        const auto species = entry->collectable.As<CollectableObject>();
        if (species && inventory->FindSlot(species)) entry->collected = true;
        entry->SetProperties();
    }
}

void ReorganizeInsideGrid::Organize() {
    std::ranges::stable_sort(science, {}, [this](const Ref<ScientificData>& entry) {
        return std::pair(std::ranges::count(testint, int{entry->collected}) > 0, entry->collected);
    });
    // The sort only reorders the vector; the sibling indices carry that order over to the grid.
    for (int place = 0; const Ref<ScientificData>& entry : science) entry->Object().SetSiblingIndex(place++);
}

}  // namespace Mossgrove
