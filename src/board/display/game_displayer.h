#pragma once

#include "board/levels/level_goals.h"

namespace Mossgrove {

class GameManager;

/// The settings of the goal bar.
struct GameIcon {
    float posY = -125;           ///< the bar's anchored y once it shows
    Ref<SceneObject> parent;     ///< the bar, which has a GridLayout
    Ref<Template> iconTemplate;  ///< holds an Image and a Text
    DATA_FIELDS(GameIcon, (), posY, parent, iconTemplate)

    static LevelGoals<TileBlockData>& GetGoal(size_t i);
    static LevelGoals<AnimalSimple>& GetAnimalGoal(size_t i);
    static std::string DisplayText(size_t i, int numerator);
    static std::string DisplayAnimalText(size_t i, int numerator);
};

/// The goal bar: an icon and a count for each goal, which flash as the goal is reached or lost again.
class GameDisplayer : public Component {
public:
    GameIcon goalIcons;
    DATA_FIELDS(GameDisplayer, (Component), goalIcons)

    Ref<SceneObject> getParent() const { return goalIcons.parent; }
    /// Takes the bar off the screen.
    void RecoilIconImages();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override { StartRoutine(ShowBar()); }
    void OnUpdate() override;

private:
    struct Icon {
        Ref<Image> image;
        Ref<Text> counter;
        std::optional<int> shownCount;

        void Flash(bool reached) const;
    };

    Routine ShowBar();
    Icon AddIcon(const Ref<Sprite>& sprite) const;

    Ref<GameManager> gameManager;
    std::vector<Icon> blockIcons, animalIcons;
};

/// Writes how many trees the level asks for.
class GoalDisplayer : public Component {
public:
    Ref<Text> text;
    DATA_FIELDS(GoalDisplayer, (Component), text)

    int goalNumber = 0;

protected:
    void OnFirstFrame() override;
};

/// Gives some levels a background of their own, in its object's Image.
class LevelScenery : public Component {
public:
    std::map<std::string, Ref<Sprite>> byLevel;  ///< by the level's id
    DATA_FIELDS(LevelScenery, (Component), byLevel)

protected:
    void OnCreate() override;
};

}  // namespace Mossgrove
