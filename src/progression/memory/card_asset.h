#pragma once

#include "services/game.h"

namespace Mossgrove {

/// One kind of card in the memory game: a species, and what its pair is worth.
class CardAsset : public Asset {
public:
    std::string nameBr, nameEn;
    Ref<Sprite> CardImage;
    int Points = 0;
    DATA_FIELDS(CardAsset, (Asset), nameBr, nameEn, CardImage, Points)

    const std::string& NameBr() const { return nameBr; }
    const std::string& NameEn() const { return nameEn; }
    Ref<Sprite> GetCardImage() const { return CardImage; }
    int GetPoints() const { return Points; }
};

}  // namespace Mossgrove
