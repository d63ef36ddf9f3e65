#pragma once

#include "board/animals/animal_simple.h"
#include "board/heap/heap.h"
#include "services/random/random_utils.h"

namespace Mossgrove {

enum class TileBlockType {
    DESMATADO = 2,
    CERRADO = 4,
    CATINGADO = 8,
    VERDANICO = 16,
    REFLORESTADO = 32,
    REFLORESTADO2 = 64,
    ARVORE = 128
};
DATA_ENUM(TileBlockType, DESMATADO, CERRADO, CATINGADO, VERDANICO, REFLORESTADO, REFLORESTADO2, ARVORE)

/// An entry of a kind's animal list. It is served `amount` + 1 times; the last of a list that does not loop,
/// once.
struct AnimalStruct {
    Ref<AnimalSimple> animal;
    int amount = 0;
    DATA_FIELDS(AnimalStruct, (), animal, amount)
};

/// A kind of block: its picture, its level on the ladder, what it pays at a win and the animals that it
/// brings.
class TileBlockData : public Asset, public IHeapItem<TileBlockData> {
public:
    Ref<Sprite> tileSprite;
    TileBlockType tileBlockType{};
    /// Its level. A base kind left at 0 gets its position in the level's list; damaged kinds run -1, -2...
    int priority = 0;
    Color colorOverlay;
    Ref<CollectableObject> tileCollectable;
    bool hasAnimal = false;
    std::vector<AnimalStruct> animalsToAppear;
    bool willLoop = false;
    std::vector<IntRange> animalSpawnProbabilities;
    DATA_FIELDS(TileBlockData, (Asset), tileSprite, tileBlockType, priority, colorOverlay, tileCollectable,
                hasAnimal, animalsToAppear, willLoop, animalSpawnProbabilities)

    /// How often the current entry of the animal list has been served, and which entry that is.
    int index = 0, listIndex = 0;

    /// Positive when this kind is the lower, so that a heap keeps the lowest level on top.
    int CompareTo(const TileBlockData& other) const override;
    bool CheckBlock(const TileBlockData& other) const { return this == &other; }

    /// Serves the next animal; ask FinishedListTraversal first.
    Ref<AnimalSimple> GetAnimal();
    template <class T>
    bool FinishedListTraversal(const std::vector<T>& list) const {
        return !willLoop && listIndex >= std::ssize(list) - 1;
    }
    int& Index() { return index; }
    int& ListIndex() { return listIndex; }
    void RewindAnimals() { index = listIndex = 0; }
    const std::vector<IntRange>& getSpawnProbabilites() const { return animalSpawnProbabilities; }

protected:
    void OnLoad() override;
};

using BlockKinds = std::vector<Ref<TileBlockData>>;

/// A branch that continues the base ladder, usually with one species of tree.
struct SubList : IRandom {
    int id = 0;
    BlockKinds overrideBlockList;
    /// How likely a new block is to climb this branch.
    float weight = 20;
    DATA_FIELDS(SubList, (), id, overrideBlockList, weight)

    Ref<TileBlockData> LastBlock() const { return overrideBlockList.at(overrideBlockList.size() - 1); }
    void SetWeight(float newWeight) { weight = newWeight; }

    float Next() override { return weight; }
    double NextDouble() override { return weight; }
    int NextInt(int /*size*/) override { return static_cast<int>(weight); }
    int NextInt(int /*low*/, int /*high*/) override { return static_cast<int>(weight); }
};

/// Sub-lists count only when there are some and none of them is empty.
bool AreInUse(const std::vector<SubList>& subLists);

/// Gives every kind whose priority is 0 its position in the base ladder.
void NumberByPosition(const BlockKinds& baseLadder);

}  // namespace Mossgrove
