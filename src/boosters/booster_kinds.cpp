/*
 * Carries out what the boosters do to the board. The can and the rain put the blocks of an area
 * through the same watering step, while the certificate expands the grid. For these two,
 * SetBoosterByItem derives the colour, the healing and the texts from a platform item, and a later
 * Apply heals by the amount it left.
 */
#include "boosters/booster_kinds.h"

#include "board/grid/grid_generator.h"
#include "platform/game/verdan_records.h"

namespace Mossgrove {
namespace {

constexpr IVec2 oneCell{1};

/// From 2 to 11 levels.
int HealingOf(const VerdanBlocksItem& item) { return static_cast<int>(item.healing_amount % 10) + 2; }

/// Says whether that ended a hazard.
bool Water(TileBlock& block, int levels) {
    // The levels are added whether or not there is a hazard; the result only tells the caller if
    // one was ended.
    block.Increment(levels);
    block.Init();
    if (!block.HasNaturalHazard()) return false;
    block.ExpurgeHazard();
    return true;
}

}  // namespace

void WaterCanBooster::OnLoad() {
    Booster::OnLoad();
    // Whatever range the data gives, the can waters a single cell.
    AreaRange = oneCell;
}

void WaterCanBooster::Apply(TileArea& area) {
    // The area is passed in and can have served another booster, so this one's filter is set
    // before the blocks are asked for.
    area.SetFilter2D(Filter2D);
    for (const auto& block : area.GetTileBlocksInArea(AreaRange))
        if (Water(*block, healingAmount)) Log::Info("FireExpurged");
}

void WaterCanBooster::SetBoosterByItem(const VerdanBlocksItem& item) {
    colorOverlay = item.primary_color;
    healingAmount = HealingOf(item);
    description = fmt::format("Heals One Tile by {}", healingAmount);
    descrição = fmt::format("cura um bloco por {}", healingAmount);
}

void RainBooster::Apply(TileArea& area) {
    area.SetFilter2D(Filter2D);
    // The size is stored in the booster, so GetRange reports the whole board from here on.
    if (isTorrential) AreaRange = area.FullArea();
    for (const auto& block :
         isTorrential ? area.GetAllTileBlocksInArea() : area.GetTileBlocksInArea(AreaRange))
        Water(*block, healingAmount);
}

void RainBooster::SetBoosterByItem(const VerdanBlocksItem& item) {
    colorOverlay = item.primary_color;
    healingAmount = HealingOf(item);
    description = fmt::format("Heals One Block by {}", healingAmount);
    descrição = fmt::format("Aumenta Um Bloco {} vezes", healingAmount);
}

void CertificateBooster::OnLoad() {
    Booster::OnLoad();
    AreaRange = oneCell;
}

void CertificateBooster::Apply(TileArea& area) {
    area.SetFilter2D(Filter2D);
    // Needs a generator under this tag in the scene. It prepares the expansion, so it has to come
    // before Expand.
    Scenes().FindWithTag<GridGenerator>("GridGenerator")->SetupGridExpansion(gridExpansion);
    gridExpansion.Expand();
}

}  // namespace Mossgrove
