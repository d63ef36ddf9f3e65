#pragma once

#include <functional>

#include "board/grid/empty_space.h"

namespace Mossgrove {

class VerdanBlocksItem;

enum class GridCondition { Round, Trees, Animal, Goals };
DATA_ENUM(GridCondition, Round, Trees, Animal, Goals)

enum class GridUpdateTypes { ROWS, COLUMNS, FULL };
DATA_ENUM(GridUpdateTypes, ROWS, COLUMNS, FULL)

/// When a board grows: on `gridCondition`, or with `ANY` on whichever of the four comes first.
struct GridConditions {
    int roundToExpand = 0, numberOfTrees = 0, numberOfAnimalsSaved = 0;
    GridCondition gridCondition = GridCondition::Round;
    bool ANY = false;
    DATA_FIELDS(GridConditions, (), roundToExpand, numberOfTrees, numberOfAnimalsSaved, gridCondition, ANY)
};

/// One growth of the board, planned by a level or bought as a certificate.
struct CustomGridExpansion {
    using Growth = std::function<void(int add, int offset, float duration, const Ref<EmptySpaceData>& look)>;

    Ref<EmptySpaceData> overrideEmptySpaceData;  ///< empty for the board's own look
    int add = 1;
    int offset = 0;      ///< the new cells fall from this much higher
    float duration = 1;  ///< between two cells of a row or column
    Mossgrove::GridConditions GridConditions;
    bool dontExpand = false;
    GridUpdateTypes m_GridUpdateTypes = GridUpdateTypes::ROWS;
    DATA_FIELDS(CustomGridExpansion, (), overrideEmptySpaceData, add, offset, duration, GridConditions,
                dontExpand, m_GridUpdateTypes)

    /// Bound by GridGenerator::SetupGridExpansion.
    Growth UpdateGrid;

    /// Expands when the conditions hold, and says whether it did.
    bool CheckGridConditions(int rounds, int trees, int animalsSaved,
                             const std::function<bool()>& goalReached) const;
    void Expand() const;

    void SetFunc(Growth growth) { UpdateGrid = std::move(growth); }
    bool& DontExpand() { return dontExpand; }
    int GetRoundIndex() const { return GridConditions.roundToExpand; }
    Ref<EmptySpaceData> GetOverrideSpaceData() const { return overrideEmptySpaceData; }
    void SetEmptySpaceData(const Ref<EmptySpaceData>& data) { overrideEmptySpaceData = data; }
    /// Gives the new cells the item's colour, by changing the shared look.
    void SetEmptySpaceData(const VerdanBlocksItem& item) const;
};

}  // namespace Mossgrove
