#pragma once

#include "board/collectables/inventory_object.h"
#include "board/grid/custom_grid_expansion.h"
#include "board/interfaces.h"
#include "board/levels/level_goals.h"
#include "services/audio/sound.h"

namespace Mossgrove {

class Booster;
class BoosterController;
class Gallery;
class TransitionPreset;

using WeightedHazards = std::vector<DataProbability<Ref<HazardData>>>;

/// One level: its board, ladders, goals, gift and hazards. A level that breaks the ladder rules is refused as
/// it loads. It names assets of the floors above, so the app registers it.
class PreloadLevel : public Asset {
public:
    Ref<Gallery> galleryRef;  ///< an IReserve
    Ref<TransitionPreset> transition;
    Ref<Sound> levelTheme;
    bool nivelTipoC = false;  ///< the goals steer which sub-list new blocks climb

    BlockKinds m_TileBlockDatasToLoad;  ///< the base ladder, lowest first
    std::vector<SubList> m_OverrideBlockDataToLoad;
    BlockKinds m_SpecialTileBlockDatasToLoad;  ///< the kind that brings dinosaur eggs first
    BlockGoals levelGoals;
    AnimalGoals animalGoals;

    Ref<EmptySpaceData> defaultEmptySpaceData;
    int defaultWidth = 4, defaultHeight = 4;
    std::vector<CustomGridExpansion> customGridExpansions;
    Ref<InventoryObject> inventoryObject;

    bool triggerBoosterUse = false;  ///< `newBooster` is still to be given in this launch
    Ref<Booster> newBooster;

    int roundsToSpawn = 75;
    bool willSpawnHazard = true;
    Ref<HazardData> hazardLevel;  ///< an IDamagedKinds: it brings the level's damaged kinds
    bool multipleHazards = false;
    WeightedHazards hazardDatas;
    std::vector<int> roundToSpawn;

    bool useDinoLegacy = false, useFernsagaLegacy = false;
    WeightedHazards VexloHazards;

    DATA_FIELDS(PreloadLevel, (Asset), galleryRef, transition, levelTheme, nivelTipoC, m_TileBlockDatasToLoad,
                m_OverrideBlockDataToLoad, m_SpecialTileBlockDatasToLoad, levelGoals, animalGoals,
                defaultEmptySpaceData, defaultWidth, defaultHeight, customGridExpansions, inventoryObject,
                triggerBoosterUse, newBooster, roundsToSpawn, willSpawnHazard, multipleHazards, roundToSpawn,
                useDinoLegacy, useFernsagaLegacy, hazardLevel, hazardDatas, VexloHazards)

    const Ref<Gallery>& GetGallery() const { return galleryRef; }
    Ref<TransitionPreset> GetTransition() const { return transition; }
    Ref<Sound> GetLevelTheme() const { return levelTheme; }
    bool IsTipoC() const { return nivelTipoC; }
    const BlockGoals& GetLevelGoals() const { return levelGoals; }
    const AnimalGoals& GetAnimalGoals() const { return animalGoals; }
    const BlockKinds& GetBlockDatas() const { return m_TileBlockDatasToLoad; }
    const std::vector<SubList>& GetOverrideBlockDatas() const { return m_OverrideBlockDataToLoad; }
    const BlockKinds& GetSpecialBlockDatas() const { return m_SpecialTileBlockDatasToLoad; }
    Ref<EmptySpaceData> GetEmptySpaceData() const { return defaultEmptySpaceData; }
    const std::vector<CustomGridExpansion>& GetGridExpansions() const { return customGridExpansions; }
    Ref<InventoryObject> GetInventoryObject() const { return inventoryObject; }
    int GetRoundsToSpawn() const { return roundsToSpawn; }
    std::vector<int> GetRoundArray() const { return roundToSpawn; }
    bool WillSpawnHazard() const { return willSpawnHazard; }
    bool MultipleHazards() const { return multipleHazards; }
    const Ref<HazardData>& GetHazardLevel() const { return hazardLevel; }
    const WeightedHazards& GetHazards() const { return hazardDatas; }
    const WeightedHazards& GetVexloHazards() const { return VexloHazards; }

    /// Points the level's transition at the game scene.
    void GetScene();
    /// Makes the level's gift, once a launch. Defined beside BoosterController.
    void SetupBoosterShowcase(BoosterController& controller);
    /// Lets it make its gift again, for a player who starts afresh.
    void RestoreGift() { triggerBoosterUse = hasGift; }

protected:
    void OnLoad() override;

private:
    void CheckLadders() const;
    void CheckDamagedKinds() const;
    void CheckGoals() const;

    bool hasGift = false;
};

}  // namespace Mossgrove
