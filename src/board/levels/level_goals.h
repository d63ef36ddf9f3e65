#pragma once

#include <functional>

#include "board/blocks/tile_block_data.h"

namespace Mossgrove {

/// So many blocks of a kind on the board, or so many saved animals of a species.
template <class T>
class LevelGoals {
public:
    Ref<T> goalData;
    int numberOfInstances = 1;
    DATA_FIELDS(LevelGoals, (), goalData, numberOfInstances)

    bool reached = false;  ///< as of the last goal check

    /// Calls one of the two, if given, when `reached` has changed since the last call.
    void OnReach(const std::function<void()>& onReach, const std::function<void()>& onFail) {
        if (reached == wasReached) return;
        wasReached = reached;
        if (const auto& callback = reached ? onReach : onFail) callback();
    }

private:
    bool wasReached = false;
};

/// How many all the goals ask for together.
template <class T>
int TotalOf(const std::vector<LevelGoals<T>>& goals) {
    int total = 0;
    for (const auto& goal : goals) total += goal.numberOfInstances;
    return total;
}

using BlockGoals = std::vector<LevelGoals<TileBlockData>>;
using AnimalGoals = std::vector<LevelGoals<AnimalSimple>>;

}  // namespace Mossgrove
