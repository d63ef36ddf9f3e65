#pragma once

#include "board/levels/preload_level.h"
#include "hazards/blinking_effect.h"
#include "hazards/hazard_data.h"
#include "services/systems/singleton.h"

namespace Mossgrove {

class GridGenerator;
class HazardDirectionalBase;

/// Decides when a hazard comes and which one, announces it, and starts it.
class HazardManager : public Singleton<HazardManager>, public IDamagedKinds {
public:
    Ref<GridGenerator> m_GridGenerator;
    Ref<Sound> defaultWarningSFX;
    std::vector<Ref<BlinkingEffect>> hazardWarningIcons;  ///< the first is used
    bool fernsagaGrandma = false;                         ///< the player's avatar holds Fernsaga's record

    // What a carried level replaces.
    Ref<HazardData>
        hazardData;  ///< the only hazard, unless `useMultipleHazards`; it brings the damaged kinds
    WeightedHazards hazardDatas;
    bool useMultipleHazards = false, spawnHazards = false;
    int roundsToSpawn = 75;
    DATA_FIELDS(HazardManager, (Component), m_GridGenerator, defaultWarningSFX, hazardWarningIcons,
                fernsagaGrandma, hazardData, hazardDatas, useMultipleHazards, spawnHazards, roundsToSpawn)

    std::string CurrentHazard;    ///< the family of the one that was chosen last
    bool hazardIncoming = false;  ///< no round counts towards the next meanwhile
    std::vector<int> hazardRoundArray;

    BlockKinds TileBlockChanges() const override {
        return hazardData ? hazardData->TileBlockChanges() : BlockKinds{};
    }
    Ref<HazardData> GetHazard() const { return hazardData; }
    const WeightedHazards& HazardDatas() const { return hazardDatas; }
    bool HazardIsComing() const { return hazardIncoming; }

    void SetHazard(const Ref<HazardData>& data) { hazardData = data; }
    /// An empty list leaves the one that there is, here and in SetRoundsToSpawn.
    void SetHazard(const WeightedHazards& choices);
    void SetRoundsToSpawn(const std::vector<int>& rounds);
    void SetRoundsToSpawn(int rounds) { roundsToSpawn = rounds; }
    void UpdateRoundsToSpawn(int more) { roundsToSpawn += more; }
    void WillSpawnHazards(bool response) { spawnHazards = response; }
    void WillSpawnHazards(bool response, bool multipleHazards);

    /// Brings that hazard now, as the schedule would.
    void ChooseHazard(const Ref<HazardData>& chosen);
    /// Whether the hazard that is incoming has been announced for that many rounds.
    bool CheckWhenToLock(int rounds) const { return rToLock >= rounds; }
    std::function<bool(int)> WhenToLock() const;

    std::vector<Ref<SceneObject>> GetSpawnPoints() const;
    static Vec2 GetAnchor(Vec2 /*position*/) { return {0, 0}; }
    /// Where the warning for a crossing from `spawn` stands, and which way it points, in degrees.
    Vec2 GetIconPos(const DirectionalHazard& data, Vec2 spawn) const;
    float GetIconRot(const DirectionalHazard& data, Vec2 spawn) const;
    float GetIconRot(Vec2 spawn) const;
    void SetHazardDirection(HazardDirectionalBase& hazard, Vec2 spawn) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    void CheckRound();
    void SpawnDirectionalHazard(const Ref<DirectionalHazard>& data);
    void SpawnTowerHazard(const Ref<HazardData>& data);
    void SpawnNaturalHazard(const Ref<HazardData>& data);
    void ShowWarning(const DirectionalHazard& data, Vec2 spawn) const;
    /// A `crossing` waits for moves and then locks the swipes; any other waits for `duration`.
    Routine HazardIncoming(Ref<IHazard> hazard, float duration, bool crossing);
    void CheckSounds() const;
    bool WarnsFromTheRight(Vec2 spawn) const;

    Ref<PreloadLevel> preloadLevel;
    int round = 0;    ///< towards the next hazard
    int rToLock = 0;  ///< since the incoming hazard was chosen, that round included
};

}  // namespace Mossgrove
