#pragma once

#include "board/grid/custom_grid_expansion.h"
#include "boosters/booster.h"

namespace Mossgrove {

/// Heals one block and ends the hazard on it.
class WaterCanBooster : public Booster {
public:
    Ref<Sprite> canSprite;  ///< the can of the cinematic
    int healingAmount = 3;
    DATA_FIELDS(WaterCanBooster, (Booster), canSprite, healingAmount)

    WaterCanBooster() : Booster("Water") {}

    void Apply(TileArea& area) override;
    void SetBoosterByItem(const VerdanBlocksItem& item) override;

protected:
    void OnLoad() override;
};

/// Heals the blocks of an area, or of the whole board, and ends the hazards on them.
class RainBooster : public Booster {
public:
    int healingAmount = 2;
    bool isTorrential = false;
    DATA_FIELDS(RainBooster, (Booster), healingAmount, isTorrential)

    RainBooster() : Booster("Water") {}

    Aiming Aim() const override { return isTorrential ? Aiming::WholeBoard : Aiming::AtCell; }
    void Apply(TileArea& area) override;
    void SetBoosterByItem(const VerdanBlocksItem& item) override;
};

/// Enlarges the board, apart from the growth that the level has planned.
class CertificateBooster : public Booster {
public:
    CustomGridExpansion gridExpansion;
    DATA_FIELDS(CertificateBooster, (Booster), gridExpansion)

    CertificateBooster() : Booster("Certificate") {}

    Aiming Aim() const override { return Aiming::None; }
    void Apply(TileArea& area) override;
    void SetBoosterByItem(const VerdanBlocksItem& item) override { gridExpansion.SetEmptySpaceData(item); }

protected:
    void OnLoad() override;
};

}  // namespace Mossgrove
