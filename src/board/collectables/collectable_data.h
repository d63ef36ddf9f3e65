#pragma once

#include "services/game.h"

namespace Mossgrove {

enum class CollectableType { Animal = 0, Tree = 1 };
DATA_ENUM(CollectableType, Animal, Tree)

enum class ItemType { Vexlo = 0, Tile = 1, Default = 2 };
DATA_ENUM(ItemType, Vexlo, Tile, Default)

/// Something that the player can gather.
class CollectableData : public Asset {
public:
    std::string colName;  ///< in Portuguese; also the key under which it is saved
    std::string colNameEn;
    CollectableType collectableType = CollectableType::Animal;
    Ref<Sprite> image;
    ItemType itemType = ItemType::Default;
    std::string descriptionBr, descriptionEn;
    DATA_FIELDS(CollectableData, (Asset), colName, colNameEn, collectableType, image, itemType, descriptionBr,
                descriptionEn)

protected:
    CollectableData() = default;
};

/// A species of animal or tree, won on the board.
class CollectableObject : public CollectableData {
public:
    DATA_FIELDS(CollectableObject, (CollectableData))

protected:
    void OnLoad() override { itemType = ItemType::Default; }
};

/// A collectable that comes from another game of the Vexlo platform.
class VexloCollectable : public CollectableData {
public:
    std::string gameID;
    DATA_FIELDS(VexloCollectable, (CollectableData), gameID)

protected:
    void OnLoad() override { itemType = ItemType::Vexlo; }
};

}  // namespace Mossgrove
