/*
 * Keeps one manager across scenes and goes through the score boards to unlock those whose best
 * score is high enough.
 */
#include "board/score/score_manager.h"

namespace Mossgrove {

void ScoreManager::OnCreate() {
    // A later manager removes its own component, so instance stays the first.
    if (instance) {
        DestroyComponent();
        return;
    }
    instance = this;
    Object().KeepAcrossScenes();
}

void ScoreManager::AnalyseScoreBoard(const ScoreBoard& board) const {
    constexpr int unlockScore = 2000;
    // A best score of 2000 is enough, and 1999 is not.
    if (board.bestScore < unlockScore) return;
    Prefs().Save(board.boardLevelName, "Unlocked_" + board.boardLevelName);
    OnScoreReached.Raise();
}

void ScoreManager::AnalyseScoreBoards() const {
    for (const Ref<ScoreBoard>& board : scoreBoards) AnalyseScoreBoard(*board);
}

}  // namespace Mossgrove
