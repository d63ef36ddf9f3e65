/*
 * Counts blocks and saved animals against the level's goals and marks each goal as reached or
 * open. In tipoC levels with sub-lists, CheckGoals also sets the weights by which Spawning picks a
 * sub-list. Spawning runs the checks before it reads the reached flags.
 */
#include <algorithm>

#include "board/round/game_manager.h"

namespace Mossgrove {

void GameManager::SetLevelGoals(BlockGoals newGoals) {
    goals = std::move(newGoals);
    if (!goals.empty()) winTree->Get<Image>()->sprite = goals.back().goalData->tileSprite;
}

void GameManager::CheckGoals() {
    // Without sub-lists a block at the top of the ladder counts towards each goal: two of the
    // wanted kind and one top block meet a goal of 3.
    const Ref<TileBlockData> countsForAll = HasSublists() ? nullptr : GetLastBaseBlock();
    readOnlyWinnerBlocksCounts.resize(goals.size());
    // Last to first, so that the first goal still open has the last word in the steering.
    for (size_t i = goals.size(); i-- > 0;) {
        auto& goal = goals[i];
        const auto count = std::ranges::count_if(m_TileBlocks, [&](const auto& block) {
            return block->m_TileBlockData == goal.goalData || block->m_TileBlockData == countsForAll;
        });
        readOnlyWinnerBlocksCounts[i] = static_cast<int>(count);
        goal.reached = count >= goal.numberOfInstances;
        if (tipoC && HasSublists()) SteerSublists(goal);
    }
}

void GameManager::SteerSublists(const LevelGoals<TileBlockData>& goal) {
    constexpr float favoured = 20;
    for (SubList& subList : overrideBlockList) {
        const bool leadsThere = subList.LastBlock() == goal.goalData;
        // An open goal rewrites all the weights, to 20 or 0. A reached one clears just the lists
        // that lead to it and leaves the others as they were.
        if (!goal.reached)
            subList.SetWeight(leadsThere ? favoured : 0);
        else if (leadsThere)
            subList.SetWeight(0);
    }
}

void GameManager::CheckAnimalGoals() {
    readOnlyAnimalToSaveCount.clear();
    for (auto& goal : animalsGoals) {
        // Repeats in animalsSaved count, so the same species saved twice meets a goal of 2.
        const auto count = std::ranges::count(animalsSaved, goal.goalData->rewardCollectable);
        readOnlyAnimalToSaveCount.push_back(static_cast<int>(count));
        goal.reached = count >= goal.numberOfInstances;
    }
}

}  // namespace Mossgrove
