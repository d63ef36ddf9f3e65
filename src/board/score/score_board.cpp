/*
 * Keeps the score of the launch and pays what is earned into the saved funds, which ScoreDisplay
 * writes out anew on each update.
 */
#include "board/score/score_board.h"

namespace Mossgrove {

int ScoreBoard::AddScore(int add) {
    // With a total of -5, adding 30 leaves it at -5, while the funds still gain 30.
    if (totalScore >= 0) totalScore += add;
    bestScore = std::max(bestScore, totalScore);
    accumulatedScore += add;
    return totalScore;
}

void ScoreBoard::CheckCollectable(const Ref<CollectableObject>& collectable) const {
    if (collectable) stageCollectables->AddCollectable(collectable);
}

void ScoreDisplay::OnUpdate() {
    const int funds = scoreBoard->GetAccumulativeScore();
    const std::string_view colour = funds <= 0 ? "#FF4C4C" : "#FFD800";
    scoreText->text = fmt::format("<color={}>{}</color>", colour, funds);
}

}  // namespace Mossgrove
