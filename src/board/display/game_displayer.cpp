/*
 * Runs the goal bar, and fills in the tree sentence and the level's background. ShowBar makes the
 * icons from the goals, parks the bar out of the way and slides it in once the game has started.
 * From then on OnUpdate pairs icon, goal and count by index, so these lists must keep their order,
 * and goals and counts must not become shorter than the icons. The end of the level makes
 * RecoilIconImages move the bar away.
 */
#include "board/display/game_displayer.h"

#include "board/levels/preload_level_handler.h"
#include "board/round/game_manager.h"

namespace Mossgrove {
namespace {

constexpr int mostBarColumns = 4;

std::string Fraction(int count, int needed) { return fmt::format("{}/{}", count, needed); }

Padding BarPadding(int columns) {
    const int crowding = columns * columns * columns * columns;
    // Two columns get the widest sides, 16 * 10 = 160; one gets 10, three get 81 / 10 = 8 and four
    // get 25.
    const int side = columns <= 2 ? crowding * 10 : crowding / 10;
    return {.left = side, .right = side, .top = 55};
}

}  // namespace

LevelGoals<TileBlockData>& GameIcon::GetGoal(size_t i) { return GameManager::instance->goals.at(i); }
LevelGoals<AnimalSimple>& GameIcon::GetAnimalGoal(size_t i) {
    return GameManager::instance->animalsGoals.at(i);
}
std::string GameIcon::DisplayText(size_t i, int numerator) {
    return Fraction(numerator, GetGoal(i).numberOfInstances);
}
std::string GameIcon::DisplayAnimalText(size_t i, int numerator) {
    return Fraction(numerator, GetAnimalGoal(i).numberOfInstances);
}

void GameDisplayer::OnCreate() { gameManager = Scenes().FindWithTag<GameManager>("GameManager"); }

void GameDisplayer::OnEnable() {
    gameManager->OnEndLevel.Subscribe(WhileEnabled(), [this] { RecoilIconImages(); });
}

GameDisplayer::Icon GameDisplayer::AddIcon(const Ref<Sprite>& sprite) const {
    const SceneObject& object = goalIcons.iconTemplate->Instantiate(goalIcons.parent);
    Icon icon{object.GetInChildren<Image>(), object.GetInChildren<Text>()};
    icon.image->sprite = sprite;
    icon.image->preserveAspect = true;
    return icon;
}

Routine GameDisplayer::ShowBar() {
    for (const auto& goal : gameManager->goals) blockIcons.push_back(AddIcon(goal.goalData->tileSprite));
    if (gameManager->GameWithAnimals())
        for (const auto& goal : gameManager->animalsGoals)
            animalIcons.push_back(AddIcon(goal.goalData->miscSprite));

    // Set before the wait, so that the bar keeps to this place until the game starts; the slide
    // then begins from here.
    goalIcons.parent->anchoredPosition = {0, 1000};
    const Ref<GridLayout> layout = goalIcons.parent->Get<GridLayout>();
    layout->columns = std::min(
        mostBarColumns, static_cast<int>(gameManager->goals.size() + gameManager->animalsGoals.size()));
    layout->padding = BarPadding(layout->columns);

    co_await Until([this] { return gameManager->HasStarted(); });
    Tweens::AnchorMoveY(*goalIcons.parent, goalIcons.posY, 0.55f);
}

void GameDisplayer::OnUpdate() {
    if (!gameManager->HasStarted()) return;
    const auto refresh = [](std::vector<Icon>& icons, auto& goals, const std::vector<int>& counts,
                            auto counterText) {
        for (size_t i = 0; i < icons.size(); ++i) {
            Icon& icon = icons[i];
            // shownCount starts empty and so differs from any count, even 0: the first pass writes
            // the text, and later ones do so only when the count changes.
            if (std::exchange(icon.shownCount, counts.at(i)) != counts[i])
                icon.counter->text = counterText(i, counts[i]);
            goals[i].OnReach([&] { icon.Flash(true); }, [&] { icon.Flash(false); });
        }
    };
    refresh(blockIcons, gameManager->goals, gameManager->readOnlyWinnerBlocksCounts, GameIcon::DisplayText);
    refresh(animalIcons, gameManager->animalsGoals, gameManager->readOnlyAnimalToSaveCount,
            GameIcon::DisplayAnimalText);
}

void GameDisplayer::Icon::Flash(bool reached) const {
    constexpr Color gained{0, 1, 0.5f, 1}, lost{1, 0.2f, 0, 1};
    Tweens::Tint(*image, reached ? gained : lost, 0.6f).Loops(2);
    Tweens::ShakeScale(image->Object(), 1, 0.4f);
    if (reached) Tweens::Tint(*counter, gained, 0.5f).Loops(2);
}

void GameDisplayer::RecoilIconImages() {
    SceneObject& bar = *goalIcons.parent;
    // Stops the entrance if it is still running, as it would pull the same y towards posY.
    Tweens::KillOf(bar);
    // A level that was played on ends a second time, and the bar has gone by then.
    if (bar.anchoredPosition.y > 0) return;
    // Ends at 600, above 0, which is how a second call knows that the bar has gone.
    Sequence(this)
        .Insert(0, Tweens::AnchorMoveY(bar, -140, 0.3f).Loops(2))
        .Insert(0.3f, Tweens::AnchorMoveY(bar, 600, 1.6f));
}

void GoalDisplayer::OnFirstFrame() {
    // Read once, so the sentence does not follow later changes of the goal.
    goalNumber = GameManager::instance->goalTiles();
    text->text = fmt::format("rescue {} trees", goalNumber);
}

void LevelScenery::OnCreate() {
    // With no carrier, or a level that is not in the map, the image keeps the sprite it has.
    const auto carrier = PreloadLevelHandler::Carrying();
    if (carrier && byLevel.contains(carrier->GetData()->Id()))
        Object().Get<Image>()->sprite = byLevel.at(carrier->GetData()->Id());
}

}  // namespace Mossgrove
