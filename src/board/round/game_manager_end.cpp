/*
 * Ends a level, pays out its rewards and lets a won level go on. Win and Lose both pass through
 * TryToEnd, whose gameOver flag lets the first of them through, and then enter Winner or Loser.
 * Those states call back here: Winner for RetrieveCollectables, Loser for LoseCollectables, and
 * both for OnEnd. Continue clears the flag again and returns to Spawning.
 */
#include <algorithm>

#include "board/animals/miscellanious_manager.h"
#include "board/round/level_states.h"
#include "board/score/score_manager.h"

namespace Mossgrove {
namespace {

constexpr size_t animalsLostThatEndALevel = 3;
constexpr int fundsPerSpecies = 10;
constexpr int savedForAnAchievement = 5;

InventoryObject& LevelInventory() { return *MiscellaniousManager::instance->levelInventory; }

}  // namespace

bool GameManager::TryToEnd() {
    // The exchange sets the flag and reads its old value in one go, so a second ending, such as a
    // loss after a win, changes nothing.
    if (std::exchange(gameOver, true)) return false;
    StopWaitingForSwipe();
    return true;
}

void GameManager::Win() {
    if (TryToEnd()) SetState<Winner>();
}

void GameManager::Lose(const std::string& message) {
    if (TryToEnd()) SetState(std::make_shared<Loser>(*this, message));
}

void GameManager::LoseStuck() {
    Lose(willContinue ? "you've reached the maximum funds, but the reserve has been completed"
                      : "you've reached the maximum funds for your research");
}

void GameManager::AddLostAnimal(const Ref<CollectableObject>& reward) {
    lostAnimals.push_back(reward);
    // The animal is recorded even after the end. With a limit of 3, the third loss ends the level.
    if (gameOver || lostAnimals.size() < animalsLostThatEndALevel) return;
    Lose("THE ANIMALS HAVE FLED FROM THE RESERVE");
    inputManager->Pause();
}

void GameManager::OnEnd() {
    canContinue = IsIn<Winner>();
    if (const auto achievements = Scenes().FindFirst<IAchievements>()) {
        MarkAchievements(*achievements);
        achievements->CheckAchievements();
    }
    OnEndLevel.Raise();
}

void GameManager::MarkAchievements(IAchievements& achievements) const {
    if (GetNumberOfTrees() >= savedForAnAchievement) achievements.SetAchievement("ACH_SAVE_5_TREES");
    const auto isHerd = [](const auto& slot) {
        return slot.amount >= savedForAnAchievement && slot.item->collectableType == CollectableType::Animal;
    };
    // Looks for five of one species in a single slot: slots of 3 and 2 do not add up.
    if (std::ranges::any_of(LevelInventory().Container, isHerd))
        achievements.SetAchievement("ACH_SAVE_5_ANIMALS");
}

void GameManager::RetrieveCollectables() {
    InventoryObject& won = LevelInventory();
    InventoryObject& collection = *scientificProgress;
    collection.Load(collectionKey);
    for (const auto& block : m_TileBlocks) {
        if (const auto collectable = block->m_TileBlockData->tileCollectable) {
            won.AddCollectable(collectable, 1);
            collection.AddCollectable(collectable, 1);
        }
    }
    for (const auto& slot : won.Container) {
        collection.AddCollectable(slot.item, 1);
        // Pays by slot and not by amount: three species bring 30, however many of each were won.
        numberOfFunds += fundsPerSpecies;
    }

    // Score, items and collection are saved inside one transaction. The bonus has to be in
    // numberOfFunds by then, as SetScore pays that sum into the funds.
    Storage().Transaction([&] {
        ScoreManager::instance->SetScore(numberOfFunds);
        ScoreManager::instance->AnalyseScoreBoards();
        for (const auto& slot : collection.Container) SaveGame().Save(slot.item->colName, slot.item);
        collection.Save(collectionKey);
        if (reservaRef) reservaRef->OnLevelWon();
    });
}

void GameManager::LoseCollectables() {
    if (!dontLoseItens()) LevelInventory().Container.clear();
}

void GameManager::Continue() {
    constexpr float returnedY = 189, aboveTheScreen = 2000;
    // OnEnd allows this after a win, and the exchange uses the permission up, so a second press
    // does nothing.
    if (!std::exchange(canContinue, false)) return;
    Tweens::KillOf(retrieveOnContinue);
    Tweens::AnchorMoveY(*retrieveOnContinue, returnedY, 1);
    for (const auto& panel : {winBox, winTree}) {
        Tweens::KillOf(panel);
        Tweens::LocalMoveY(*panel, aboveTheScreen, 0.5f);
    }
    // The next swipe may start before the panel is gone, and must not press its buttons.
    winBox->Add<CanvasGroup>()->takesTaps = false;
    gameOver = false;
    // From here on Spawning skips the goal check, so goals already reached do not win the level
    // again.
    willContinue = true;
    getAud().Stop(winTheme);
    getAud().Play(mainTheme);
    SetState<Spawning>();
}

}  // namespace Mossgrove
