#pragma once

#include "board/score/score_board.h"

namespace Mossgrove {

/// Pays out wins and unlocks score boards. The first one lasts for the launch; its object is tagged
/// "ScoreManager".
class ScoreManager : public Component {
public:
    Ref<ScoreBoard> stageScoreBoard;           ///< what wins pay into
    std::vector<Ref<ScoreBoard>> scoreBoards;  ///< those that can be unlocked
    DATA_FIELDS(ScoreManager, (Component), stageScoreBoard, scoreBoards)

    static inline Ref<ScoreManager> instance;
    static Ref<ScoreManager> Instance() { return instance; }

    /// Raised whenever an analysis finds a board that is unlocked.
    Event<> OnScoreReached;

    void SetScore(int n) const { stageScoreBoard->AddScore(n); }
    void AnalyseScoreBoard(const ScoreBoard& board) const;
    void AnalyseScoreBoards() const;

protected:
    void OnCreate() override;
};

}  // namespace Mossgrove
