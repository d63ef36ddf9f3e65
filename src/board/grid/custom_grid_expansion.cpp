/*
 * Decides whether one planned growth of the board is due and hands its settings to UpdateGrid,
 * which must be bound first: calling an empty std::function throws.
 */
#include "board/grid/custom_grid_expansion.h"

#include "platform/game/verdan_records.h"

namespace Mossgrove {

bool CustomGridExpansion::CheckGridConditions(int rounds, int trees, int animalsSaved,
                                              const std::function<bool()>& goalReached) const {
    const auto counts = [this](GridCondition condition) {
        return GridConditions.ANY || GridConditions.gridCondition == condition;
    };
    // Nothing here records that it fired: with roundToExpand 5 it holds at round 5 and again at 6,
    // until dontExpand is set. goalReached is asked last, and only if no other condition has held.
    const bool fires =
        !dontExpand &&
        ((counts(GridCondition::Round) && rounds >= GridConditions.roundToExpand) ||
         (counts(GridCondition::Trees) && trees >= GridConditions.numberOfTrees) ||
         (counts(GridCondition::Animal) && animalsSaved >= GridConditions.numberOfAnimalsSaved) ||
         (counts(GridCondition::Goals) && goalReached()));
    if (fires) Expand();
    return fires;
}

void CustomGridExpansion::Expand() const {
    if (!dontExpand) UpdateGrid(add, offset, duration, overrideEmptySpaceData);
}

void CustomGridExpansion::SetEmptySpaceData(const VerdanBlocksItem& item) const {
    if (overrideEmptySpaceData) overrideEmptySpaceData->spaceColor = item.primary_color;
}

}  // namespace Mossgrove
