/*
 * Ranks kinds of block by priority, deals out the animals that a kind brings and checks its lists
 * when it loads. The place in the animal list is kept in the kind itself, so whoever asks that
 * kind moves the same cursor.
 */
#include "board/blocks/tile_block_data.h"

#include <algorithm>

namespace Mossgrove {

int TileBlockData::CompareTo(const TileBlockData& other) const {
    return int{priority < other.priority} - int{priority > other.priority};
}

Ref<AnimalSimple> TileBlockData::GetAnimal() {
    const auto entry = [this] { return animalsToAppear.at(static_cast<size_t>(listIndex)); };
    // With an amount of 2, index is 0, 1 and 2 for three servings, and the fourth call moves on.
    if (index > entry().amount) {
        listIndex = (listIndex + 1) % static_cast<int>(animalsToAppear.size());
        index = 0;
    }
    ++index;
    return entry().animal;
}

void TileBlockData::OnLoad() {
    if (!hasAnimal) return;
    if (animalSpawnProbabilities.empty()) Refuse("a kind with animals needs animalSpawnProbabilities");
    // An empty list that does not loop counts as finished, since 0 >= -1; a looping one never
    // does, and GetAnimal would index into nothing.
    if (willLoop && animalsToAppear.empty()) Refuse("an empty animal list cannot loop");
    for (const AnimalStruct& entry : animalsToAppear)
        if (!entry.animal) Refuse("an entry of the animal list names no animal");
}

bool AreInUse(const std::vector<SubList>& subLists) {
    const auto isEmpty = [](const SubList& subList) { return subList.overrideBlockList.empty(); };
    return !subLists.empty() && std::ranges::none_of(subLists, isEmpty);
}

void NumberByPosition(const BlockKinds& baseLadder) {
    for (int position = 0; const auto& kind : baseLadder) {
        if (kind->priority == 0) kind->priority = position;
        ++position;
    }
}

}  // namespace Mossgrove
