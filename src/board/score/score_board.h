#pragma once

#include "board/collectables/inventory_object.h"

namespace Mossgrove {

/// The player's funds, to be read and written like an int. They live in the preferences and nowhere else, so
/// all who hold one of these agree: `Funds() += 5`.
struct Funds {
    static constexpr const char* key = "funds";
    /// Whatever a save says, there is room to add to it and take from it.
    static constexpr int most = 999'999'999;

    operator int() const { return std::clamp(Prefs().GetInt(key), -most, most); }
    Funds& operator=(int amount) {
        Prefs().Save(key, amount);
        return *this;
    }
    Funds& operator+=(int amount) { return *this = *this + amount; }
};

/// The score of this launch, and the funds that it earns.
class ScoreBoard : public Asset {
public:
    std::string boardLevelName = "Stage Name";  ///< the key of its unlock flag
    int totalScore = 0, bestScore = 0;
    Ref<InventoryObject> stageCollectables;
    DATA_FIELDS(ScoreBoard, (Asset), boardLevelName, totalScore, bestScore, stageCollectables)

    Funds accumulatedScore;

    /// Adds to the funds, and to the total unless that has fallen below zero. Returns the total.
    int AddScore(int add);
    void CheckCollectable(const Ref<CollectableObject>& collectable) const;
    int GetAccumulativeScore() const { return accumulatedScore; }
    int GetHighScore() const { return bestScore; }
};

/// Shows the funds: in gold, or in red when there are none.
class ScoreDisplay : public Component {
public:
    Ref<ScoreBoard> scoreBoard;
    Ref<Text> scoreText;
    DATA_FIELDS(ScoreDisplay, (Component), scoreBoard, scoreText)

protected:
    void OnCreate() override { scoreText->text = std::string("0"); }
    void OnUpdate() override;
};

}  // namespace Mossgrove
