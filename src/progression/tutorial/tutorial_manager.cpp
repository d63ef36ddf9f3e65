/*
 * Finds the lesson that is due and opens it once. The scene is checked at the start, and animals,
 * block kinds and hazards each time a round passes. The searches hand their match to WhenToShow,
 * which skips a dialog already marked as shown, and otherwise opens it, locks the input and marks
 * it.
 */
#include "progression/tutorial/tutorial_manager.h"

#include "board/round/game_manager.h"
#include "hazards/hazard_manager.h"

namespace Mossgrove {
namespace {

constexpr float shortestLock = 3;
/// In a scene without a board, time for the curtain to open.
constexpr float arrivalSeconds = 2;

}  // namespace

void TutorialManager::OnEnable() {
    for (const auto find :
         {&TutorialManager::FindByAnimal, &TutorialManager::FindTileBlock, &TutorialManager::ShowByHazard})
        GameManager::OnNextRoundPassed.Subscribe(WhileEnabled(), [this, find] { (this->*find)(); });
}

void TutorialManager::OnLateUpdate() {
    // Once the dialog closes the flag stays false until WhenToShow opens another.
    isTeaching &= !dialogue->dialogueIsClosed;
    // A hazard's lock or a booster may end under an open lesson, and would free the swipes.
    if (isTeaching && GameManager::instance) GameManager::instance->blockShift = true;
}

Routine TutorialManager::ShowByBuildIndex() {
    const int scene = Scenes().ActiveIndex();
    if (GameManager::instance)
        co_await Until([] { return GameManager::instance->HasStarted(); });
    else
        co_await Seconds(arrivalSeconds);
    for (const auto& slot : tutorials->tutorials) {
        // Index 0 means no scene, so a lesson cannot be tied to scene 0.
        if (slot.sceneIndex == 0 || slot.sceneIndex != scene) continue;
        WhenToShow(slot.dialogObject);
        Log::Info("now showing {}", slot.dialogObject->AssetName());
    }
}

void TutorialManager::FindByAnimal() {
    const GameManager& game = *GameManager::instance;
    if (!game.GameWithAnimals()) return;
    // The order of the lessons decides, not that of the queue: the first entry whose animal is
    // waiting wins.
    for (const auto& slot : tutorialAnimal->tutorials)
        if (std::ranges::count(game.animalQueue, slot.entity) > 0) return WhenToShow(slot.dialogObject);
}

void TutorialManager::FindTileBlock() {
    Log::Info("finding By Tile Block");
    // Here the blocks form the outer loop, so the first block with a lesson wins, wherever that
    // lesson stands in the list.
    for (const Ref<TileBlock>& block : GameManager::instance->m_TileBlocks)
        for (const auto& slot : tutorials->tutorials)
            if (slot.entity == block->m_TileBlockData) return WhenToShow(slot.dialogObject);
}

void TutorialManager::ShowByHazard() {
    const Ref<HazardManager> hazard = HazardManager::Instance();
    if (!hazard || !hazard->hazardData || !hazard->hazardIncoming) return;
    if (Prefs().HasKey("First" + hazard->hazardData->AssetName())) return;
    for (const auto& slot : tutorials->tutorials)
        if (slot.hazard && slot.hazardType == hazard->CurrentHazard) return WhenToShow(slot.dialogObject);
}

void TutorialManager::WhenToShow(const Ref<DialogObject>& dialog) {
    // This is set even for a dialog already seen, because DontShowAgain and CanShowAgain read it.
    dialogue->testDialog = dialog;
    if (Prefs().HasKey(TutorialShownKey(*dialog))) return;
    dialogue->StartDialog();
    isTeaching = true;
    // The condition holds its own reference to the dialog box and counts a vanished box as closed,
    // so the lock does not depend on this component.
    if (GameManager::instance)
        GameManager::instance->LockInput(shortestLock,
                                         [box = dialogue] { return !box || box->dialogueIsClosed; });
    DontShowAgain();
}

void TutorialManager::DontShowAgain() const {
    const std::string key = TutorialShownKey(*dialogue->testDialog);
    // Only the key's presence is tested. A dialog that prints as "Intro" stores "FirstIntro_SHOWN"
    // under "FirstIntro".
    Prefs().Save(key, key + "_SHOWN");
}

}  // namespace Mossgrove
