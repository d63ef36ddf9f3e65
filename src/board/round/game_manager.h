#pragma once

#include <deque>
#include <map>

#include "board/blocks/tile_block.h"
#include "board/grid/grid_generator.h"
#include "board/levels/preload_level.h"
#include "board/lights/light_manager.h"
#include "services/audio/audio_manager.h"
#include "services/input/input_manager.h"
#include "services/systems/state_machine.h"

namespace Mossgrove {

class NextInput;

/// The round controller, on the object tagged "GameManager". It runs one level through the states of
/// level_states.h, and owns its ladders, blocks, goals and counters. Nothing happens per frame: a level moves
/// on by swipes and by the end of their slides.
class GameManager : public StateMachine<GameManager> {
public:
    // What the scene sets.
    Ref<GridGenerator> gridGenerator;
    Ref<LightManager> m_LightManager;
    Ref<InventoryObject> scientificProgress;
    Ref<Sound> mainTheme, moveShiftSFX, mergeSFX, winTheme, loseTheme;
    Ref<SceneObject> objectiveBox, winBox, winTree, loseBox, loseTree;
    Ref<SceneObject> retrieveOnContinue;  ///< moved by Continue
    /// All but the loss message have a TextLocaliserUI beside them.
    Ref<Text> objectiveDisplay, treeTextDisplayer, fundTextDisp, gameOverTextBox;
    Ref<GridLayout> iconGridLayout;
    Ref<Template> iconTemplate;
    int numberOfFunds = 10;  ///< paid for a win, before what was collected
    int numberOfInitialBlocks = 2, numberOfBlocks = 1;
    /// `round` starts again at the first; animals appear while it is above the second.
    int roundCountToCompute = 30, roundToSpawnAnimals = 20;
    int spawnProbabilityNumber = 6;  ///< the draw that brings an animal
    int specialBlocksAmount = 2;     ///< one more egg than this is laid
    bool CanSpawnDinoEditor = false;
    Event<> OnStartLevel, OnEndLevel, OnRoundComputed;

    // What a carried level replaces.
    bool tipoC = false;
    BlockKinds tileBlocksTypes, specialBlocks;
    std::vector<SubList> overrideBlockList;
    BlockGoals goals;
    AnimalGoals animalsGoals;

    DATA_FIELDS(GameManager, (Component), gridGenerator, m_LightManager, scientificProgress, mainTheme,
                moveShiftSFX, mergeSFX, winTheme, loseTheme, objectiveBox, winBox, winTree, loseBox, loseTree,
                retrieveOnContinue, objectiveDisplay, treeTextDisplayer, fundTextDisp, gameOverTextBox,
                iconGridLayout, iconTemplate, numberOfFunds, numberOfInitialBlocks, numberOfBlocks,
                roundCountToCompute, roundToSpawnAnimals, spawnProbabilityNumber, specialBlocksAmount,
                CanSpawnDinoEditor, OnStartLevel, OnEndLevel, OnRoundComputed, tipoC, tileBlocksTypes,
                specialBlocks, overrideBlockList, goals, animalsGoals)

    /// Where the save-game store keeps the science collection.
    static constexpr const char* collectionKey = "Scientific_Progress";

    static inline Ref<GameManager> instance;
    /// The round event: a move has slid home, and its merges are still to come.
    static inline Event<> OnNextRoundPassed;
    static inline PerLaunch<int> TreesToSave, AnimalsToSave;
    static inline PerLaunch<bool> mergeAnimalCon;  ///< the level has animals

    Ref<PreloadLevel> preloadLevel;
    Ref<IReserve> reservaRef;
    TileBlocks m_TileBlocks;                    ///< in the order in which they came
    std::deque<Ref<AnimalSimple>> animalQueue;  ///< every animal that has appeared
    std::vector<Ref<CollectableObject>> animalsSaved, lostAnimals;
    /// One count for each goal, as of the last check.
    std::vector<int> readOnlyWinnerBlocksCounts, readOnlyAnimalToSaveCount;
    int round = 0;        ///< spawnings since the counter started again
    int totalRounds = 0;  ///< completed moves
    int specialBlockIndex = 0;
    bool blockShift = false;  ///< swipes move nothing
    /// True from the very moment of a win or a loss, before any panel shows.
    bool gameOver = false;
    bool willContinue = false;  ///< playing on after a win

    static Ref<GameManager> Instance() { return instance; }
    static constexpr int heightCeil() { return GridGenerator::heightCeil(); }

    // Where the level stands.
    bool HasStarted() const { return hasBlockList && gridGenerator->HasGeneratedGrid(); }
    bool IsMoving() const { return isMoving; }
    /// A swipe made now would be played.
    bool WaitsForSwipe() const { return swipeListener && !blockShift; }
    /// The name of the current state; empty before the first.
    std::string Phase() const { return State ? State->Name() : ""; }
    /// Blocks swipes for that long, and then until `released` holds. The first lock to end frees them.
    void LockInput(float duration, Predicate released = {});
    void ChangeGlobalLights(float endValue, float duration);

    // Kinds and ladders.
    bool HasSublists() const { return AreInUse(overrideBlockList); }
    int IDs() const { return static_cast<int>(overrideBlockList.size()); }
    const BlockKinds& GetSublistByID(int id) const;
    /// The kinds that a block of that id climbs, by level.
    const BlockKinds& GetLadder(int id) const;
    Ref<TileBlockData> GetHighestBlock(int id) const;
    /// The most damaged kind, or the first base kind in a level without any.
    Ref<TileBlockData> GetLowestBlock() const;
    Ref<TileBlockData> GetFirstBaseBlock() const { return tileBlocksTypes.at(0); }
    Ref<TileBlockData> GetLastBaseBlock() const { return tileBlocksTypes.at(tileBlocksTypes.size() - 1); }
    const BlockKinds& GetAllBlockTypes() const { return AllTileBlockTypes; }
    const BlockKinds& GetPBlocks() const { return PositiveBlocks; }
    /// Level -1 first.
    const BlockKinds& GetNBlocks() const { return NegativeBlocks; }
    const std::map<int, BlockKinds>& GetPBlocksDict() const { return PositiveBlockDictionary; }
    bool GameWithAnimals() const;
    static bool GameHasAnimals() { return mergeAnimalCon; }
    bool gameWithVexloFeatures() const;
    /// Asks the platform, which answers from its last read and starts another.
    static bool CanSpawnDino();
    /// Puts the egg kind second in the base ladder, or takes it out again.
    void OfferEggKind(bool offered);

    // Blocks.
    TileBlock& SpawnBlock(EmptySpace& space, const Ref<TileBlockData>& kind);
    static TileBlock& ChangeBlock(TileBlock& block, EmptySpace& space, const Ref<TileBlockData>& kind);
    void RemoveBlock(TileBlock& block);
    static Routine UnPooledObject(std::string tag, float seconds, Ref<SceneObject> object);
    void CreateTileBlocks();
    void ClearTileBlocks() { m_TileBlocks.clear(); }
    void DeleteGridEditor();
    int GetNumberOfTrees() const;
    int GetNumberOfAnimalsSaved() const { return static_cast<int>(animalsSaved.size()); }

    // The move.
    /// Slides every block towards a wall. Does nothing during another move or after the level's end.
    void Shift(Vec2 direction);
    /// `endBlock` has moved into `baseBlock`.
    void MergeBlocks(TileBlock& baseBlock, TileBlock& endBlock);
    /// Whether some swipe could still change the board, fire merges apart.
    bool HasCombinations() const;
    /// No cell is free, none is on its way, and nothing can merge.
    bool IsStuck() const;
    static bool HasAnimal(const TileBlock& a, const TileBlock& b) { return a.Carries() || b.Carries(); }
    static bool CanMergeWithAnimals(const TileBlock& a, const TileBlock& b) {
        return a.Carries() != b.Carries();
    }
    /// Takes back the last move, except that blocks that merged away stay away.
    void UndoShift();
    Routine ComputeRound();
    void BeginComputeRound() { StartRoutine(ComputeRound()); }
    void AddRoundReach(int rounds) { roundCountToCompute += rounds; }

    // Goals and the level's end.
    void CheckGoals();
    void CheckAnimalGoals();
    void AddAnimalSaved(const Ref<CollectableObject>& reward) { animalsSaved.push_back(reward); }
    void AddLostAnimal(const Ref<CollectableObject>& reward);
    /// A level ends once: these do nothing when it has. `message` is an English text and its own localisation
    /// key.
    void Win();
    void Lose(const std::string& message);
    void LoseStuck();
    void OnStart() const { OnStartLevel.Raise(); }
    void OnEnd();
    /// Plays on from the win panel.
    void Continue();
    void RetrieveCollectables();
    void LoseCollectables();
    bool dontLoseItens() const { return reservaRef && reservaRef->IsCompleted(); }

    // The win panel.
    void DisplayGoals(const std::string& count);
    void DisplayFunds();

    Ref<Sound> getTheme() const { return mainTheme; }
    Ref<Sound> WinTheme() const { return winTheme; }
    Ref<Sound> LoseTheme() const { return loseTheme; }
    Ref<GridGenerator> getGenerator() const { return gridGenerator; }
    Ref<Text> GetObjectiveDisplay() const { return objectiveDisplay; }
    bool WillContinue() const { return willContinue; }
    const std::vector<SubList>& getTileBlockSubLists() const { return overrideBlockList; }
    const BlockKinds& getTileBlockTypes() const { return tileBlocksTypes; }
    const BlockKinds& getSpecialBlocks() const { return specialBlocks; }
    const TileBlocks& getTileBlocks() const { return m_TileBlocks; }
    int GetRoundToSpawnAnimals() const { return roundToSpawnAnimals; }
    const std::vector<int>& GetWinnerBlocksCounts() const { return readOnlyWinnerBlocksCounts; }
    const std::vector<int>& GetAnimalsToSave() const { return readOnlyAnimalToSaveCount; }
    /// The number of animal goals.
    int getGoalsNumber() const { return static_cast<int>(animalsGoals.size()); }
    /// The blocks that all goals ask for together.
    int goalTiles() const { return TotalOf(goals); }
    Ref<InputManager> getInputMan() const { return inputManager; }
    static AudioManager& getAud() { return *AudioManager::instance; }

    void SetGallery(const Ref<IReserve>& reserve) { reservaRef = reserve; }
    void SetTheme(const Ref<Sound>& theme) { mainTheme = theme; }
    void SetLevelType(bool steered) { tipoC = steered; }
    /// Also shows the last goal's kind in the Image of `winTree`.
    void SetLevelGoals(BlockGoals newGoals);
    void SetAnimalGoals(AnimalGoals newGoals) { animalsGoals = std::move(newGoals); }
    void SetTileBlockDataList(BlockKinds kinds) { tileBlocksTypes = std::move(kinds); }
    void SetTileBlockSpecialDataList(BlockKinds kinds) { specialBlocks = std::move(kinds); }
    void SetOverrideBlocks(std::vector<SubList> subLists) { overrideBlockList = std::move(subLists); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    friend class NextInput;

    void BuildKindTables();
    void WriteObjective();
    void Slide(TileBlock& block, Vec2 direction);
    void CompleteMove(const TileBlocks& blocks);
    void SteerSublists(const LevelGoals<TileBlockData>& goal);
    void StopWaitingForSwipe();
    bool TryToEnd();
    void MarkAchievements(IAchievements& achievements) const;

    Ref<InputManager> inputManager;
    BlockKinds AllTileBlockTypes, PositiveBlocks, NegativeBlocks;
    std::map<int, BlockKinds> PositiveBlockDictionary;
    /// The one state that hears swipes. It need not be the current one: a lock leaves it listening.
    Ref<NextInput> swipeListener;
    bool hasBlockList = false, isMoving = false, canContinue = false;
};

}  // namespace Mossgrove
