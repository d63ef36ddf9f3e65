/*
 * Wipes the player's progress. PurgeSaves drives the other functions: preferences, inventories,
 * achievements, the collection, boosters and a few single keys go inside one storage transaction,
 * and the scores and the carried level are reset in memory after it.
 */
#include "board/levels/preload_level_handler.h"
#include "board/round/game_manager.h"
#include "board/score/score_manager.h"
#include "boosters/booster_container.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/reserves/gallery_manager.h"

namespace Mossgrove {
namespace {

void PurgeCollection(InventoryObject& collection) {
    // The saved slots tell which item keys exist, so they are read before the collection key
    // itself is deleted.
    for (const auto& slot : InventoryObject::SavedSlots(GameManager::collectionKey))
        SaveGame().DeleteKey(slot.item->colName);
    SaveGame().DeleteKey(GameManager::collectionKey);
    collection.Container.clear();
}

void PurgeScores(const ScoreManager& scores) {
    // This is a copy, so adding the stage board does not lengthen the manager's own list.
    std::vector<Ref<ScoreBoard>> boards = scores.scoreBoards;
    boards.push_back(scores.stageScoreBoard);
    for (const Ref<ScoreBoard>& board : boards) board->totalScore = board->bestScore = 0;
}

}  // namespace

void GalleryManager::PurgeSaves() {
    Storage().Transaction([this] {
        Prefs().DeleteAll();
        PurgeInventories();
        PurgeAchievements();
        PurgeCollection(*scientificProgress);
        BoosterContainer::ResetPlayers();
        for (const char* key : {reserveListKey, "BoosterUse", firstPlaythroughKey}) SaveGame().DeleteKey(key);
    });
    PurgeScores(*ScoreManager::instance);
    // Skipping the sign-in plays the carried level, which may be locked again now.
    PreloadLevelHandler::Instance()->PreloadLevelData = firstGallery->levelToLoad;
}

void GalleryManager::PurgeInventories() const {
    for (const Ref<Gallery>& gallery : Gallery::LoadAll()) gallery->Forget();
    // The dinosaur reserve is optional, and is forgotten separately from the loaded ones.
    if (dinoGallery) dinoGallery->Forget();
}

void GalleryManager::PurgeAchievements() {
    AchievementManager& achievements = *AchievementManager::instance;
    for (const AchievementGameEvent& entry : achievements.GetAchievementList())
        entry.achievement->reached = false;
    achievements.ResetAchievements();
    SaveGame().DeleteKey(allLevelsKey);
}

}  // namespace Mossgrove
