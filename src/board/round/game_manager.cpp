/*
 * Prepares the round controller for a level, then offers input locks, block spawning and removal,
 * and counts. OnCreate settles the settings and what derives from them; OnFirstFrame rewinds the
 * kinds' animals, writes the objective and enters BeginStage. SpawnBlock and RemoveBlock keep the
 * block list in step with the pool.
 */
#include "board/round/game_manager.h"

#include <algorithm>

#include "board/animals/animal_behaviour.h"
#include "board/levels/preload_level_handler.h"
#include "board/round/level_states.h"
#include "services/localisation/text_localiser_ui.h"
#include "services/pools/pooling.h"

namespace Mossgrove {

void GameManager::OnCreate() {
    instance = this;
    inputManager = InputManager::Instance();
    numberOfBlocks = std::max(numberOfBlocks, 1);
    numberOfInitialBlocks = std::max(numberOfInitialBlocks, 2);
    // The carried level goes in first, since the tables, totals and counts below derive from its
    // lists. Goals for 2 and 3 blocks then make TreesToSave 5.
    if (const auto carrier = PreloadLevelHandler::Carrying()) {
        carrier->SetGameManager(*this);
        preloadLevel = carrier->GetData();
    }
    BuildKindTables();
    TreesToSave = TotalOf(goals);
    AnimalsToSave = TotalOf(animalsGoals);
    readOnlyWinnerBlocksCounts.assign(goals.size(), 0);
    readOnlyAnimalToSaveCount.assign(animalsGoals.size(), 0);
    mergeAnimalCon = GameWithAnimals();
}

void GameManager::OnEnable() {
    AnimalBehaviour::OnSaved.Subscribe(WhileEnabled(),
                                       [this](const auto& reward) { AddAnimalSaved(reward); });
    AnimalBehaviour::OnRun.Subscribe(WhileEnabled(), [this](const auto& reward) { AddLostAnimal(reward); });
}

void GameManager::OnFirstFrame() {
    getAud().Stop(AudioManager::menuMusicTag);
    getAud().Play(mainTheme);
    for (const auto& kind : tileBlocksTypes) kind->RewindAnimals();
    for (const auto& kind : specialBlocks) kind->RewindAnimals();
    WriteObjective();
    SetState<BeginStage>();
}

void GameManager::OnDisable() {
    if (inputManager) inputManager->Resume();
}

void GameManager::WriteObjective() {
    TextLocaliserUI& sentence = *objectiveDisplay->Object().Get<TextLocaliserUI>();
    // The animal sentence is only added, so without this a level with animal goals alone would
    // keep the old text.
    objectiveDisplay->text.clear();
    if (!goals.empty())
        sentence.SetLocalisedText(TreesToSave == 1 ? "objective1Tree" : "objectiveTrees", *TreesToSave);
    if (!animalsGoals.empty())
        sentence.AddLocalisedText(AnimalsToSave == 1 ? "objective1Animal" : "objectiveAnimals",
                                  *AnimalsToSave);
}

void GameManager::LockInput(float duration, Predicate released) {
    // The qualified name is needed because this method hides the class. After the level's end the
    // lock does not become the state, but its wait still runs.
    const auto lock = std::make_shared<Mossgrove::LockInput>(*this);
    if (!gameOver) SetState(lock);
    lock->Run(lock->WaitForInput(duration, std::move(released)));
}

void GameManager::StopWaitingForSwipe() {
    if (swipeListener) swipeListener->StopWaiting();
}

void GameManager::ChangeGlobalLights(float endValue, float duration) {
    m_LightManager->ChangeGlobalLightsIntensity(endValue, duration);
}

TileBlock& GameManager::SpawnBlock(EmptySpace& space, const Ref<TileBlockData>& kind) {
    TileBlock& block = *Pooling::Instance()->Spawn("TileBlock", space.Pos(), 0).Get<TileBlock>();
    // A new block starts with the first sub-list's id, or 0 when sub-lists are not in use. The id
    // is set before ChangeBlock calls Init.
    block.SetID(HasSublists() ? overrideBlockList.front().id : 0);
    m_TileBlocks.emplace_back(block);
    return ChangeBlock(block, space, kind);
}

TileBlock& GameManager::ChangeBlock(TileBlock& block, EmptySpace& space, const Ref<TileBlockData>& kind) {
    block.Init(kind);
    block.SetBlock(space);
    return block;
}

// The pool gets the block last, once it has left the board and the list. Erasing shifts
// m_TileBlocks, so this must not be called while iterating over it.
void GameManager::RemoveBlock(TileBlock& block) {
    block.LeaveBoard();
    std::erase(m_TileBlocks, Ref<TileBlock>(block));
    Pooling::Instance()->Unspawn("TileBlock", block.Object());
}

// Takes its arguments by value, because the coroutine goes on after the caller's own may be gone.
Routine GameManager::UnPooledObject(std::string tag, float seconds, Ref<SceneObject> object) {
    co_await Seconds(seconds);
    Pooling::Instance()->Unspawn(tag, *object);
}

// Sets one half of what HasStarted asks for; the generated grid is the other.
void GameManager::CreateTileBlocks() {
    m_TileBlocks.clear();
    hasBlockList = true;
}

void GameManager::DeleteGridEditor() {
    gridGenerator->DeleteGrid();
    ClearTileBlocks();
}

// Goes by block type, whatever kinds the goals name.
int GameManager::GetNumberOfTrees() const {
    const auto isTree = [](const auto& block) {
        return block->m_TileBlockData->tileBlockType == TileBlockType::ARVORE;
    };
    return static_cast<int>(std::ranges::count_if(m_TileBlocks, isTree));
}

}  // namespace Mossgrove
