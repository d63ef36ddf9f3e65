/*
 * Counts rounds, spawns a hazard when enough have passed, and sees it through its warning, start
 * and end. OnCreate takes the settings of a carried level, and OnEnable listens for rounds and
 * board expansions. CheckRound leads to ChooseHazard, which hands over to the spawner of the
 * family; each spawner starts HazardIncoming. That routine shares `hazardIncoming` and `rToLock`
 * with CheckRound: the flag holds back the next hazard, and the count tells a crossing when to set
 * off.
 */
#include "hazards/hazard_manager.h"

#include "board/levels/preload_level_handler.h"
#include "board/round/game_manager.h"
#include "hazards/directional/hazard_directional_base.h"
#include "platform/game/vexlo_verdan_manager.h"
#include "services/audio/audio_manager.h"
#include "services/utils/utils.h"

namespace Mossgrove {
namespace {

/// A crossing is announced in one round, and the player has three more moves to get out of its way.
constexpr int roundsOfWarning = 4;
// Passed on as a negative change, so each expansion of the board brings hazards closer together.
constexpr int roundsSoonerPerExpansion = 5;

Vec2 AnyOf(const std::vector<Ref<SceneObject>>& points) {
    return points.at(Random().Range(0, static_cast<int>(points.size())))->Position();
}

}  // namespace

void PreloadLevelHandler::SetHazardManager(HazardManager& manager) const {
    const PreloadLevel& level = *PreloadLevelData;
    manager.SetHazard(level.hazardLevel);
    manager.SetHazard(level.hazardDatas);
    manager.SetRoundsToSpawn(level.roundsToSpawn);
    manager.SetRoundsToSpawn(level.GetRoundArray());
    manager.WillSpawnHazards(level.willSpawnHazard, level.multipleHazards);
}

void HazardManager::SetHazard(const WeightedHazards& choices) {
    // An empty choice keeps what was set before, so a level can leave it out.
    if (!choices.empty()) hazardDatas = choices;
}

void HazardManager::SetRoundsToSpawn(const std::vector<int>& rounds) {
    if (!rounds.empty()) hazardRoundArray = rounds;
}

void HazardManager::WillSpawnHazards(bool response, bool multipleHazards) {
    spawnHazards = response;
    useMultipleHazards = multipleHazards;
}

std::function<bool(int)> HazardManager::WhenToLock() const {
    // The function holds a reference to this manager and reads the count when it is called, not
    // when it is made.
    return [self = Ref<const HazardManager>(this)](int rounds) { return self->CheckWhenToLock(rounds); };
}

void HazardManager::OnCreate() {
    if (const auto carrier = PreloadLevelHandler::Carrying()) {
        carrier->SetHazardManager(*this);
        preloadLevel = carrier->PreloadLevelData;
    }
}

void HazardManager::OnEnable() {
    GameManager::OnNextRoundPassed.Subscribe(WhileEnabled(), [this] { CheckRound(); });
    GridGenerator::OnExpansion.Subscribe(WhileEnabled(),
                                         [this] { UpdateRoundsToSpawn(-roundsSoonerPerExpansion); });
}

void HazardManager::OnFirstFrame() {
    const Ref<VexloVerdanManager> vexlo = VexloVerdanManager::instance;
    if (!VexloVerdanManager::useVexlo || !vexlo || !vexlo->GetCurrentAvatar()) return;
    vexlo->FernsagaLegacy(fernsagaGrandma);
    // Runs once the records are delivered. The flag is read after all of them have been checked,
    // and the level must allow the legacy before its own hazards replace the choices.
    const auto takeRecords = [this, vexlo](const VexloVerdanManager::Records& records) {
        for (const auto& record : records) vexlo->CheckFernsagaEvent(record.data, fernsagaGrandma);
        if (!fernsagaGrandma || !preloadLevel || !preloadLevel->useFernsagaLegacy) return;
        useMultipleHazards = true;
        SetHazard(preloadLevel->VexloHazards);
    };
    vexlo->GetLegacyRecords(this, vexlo->GetCurrentAvatar(), takeRecords, vexlo->_gameIds.at(1));
}

void HazardManager::OnDisable() {
    if (!hazardData) return;
    // A family named X is saved under "FirstX" with the value "FirstX_SHOWN".
    const std::string key = fmt::format("First{}", NameOf(hazardData->HazardType));
    Prefs().Save(key, key + "_SHOWN");
}

void HazardManager::CheckRound() {
    // The count stands still while a hazard is under way. With roundsToSpawn 5, the fifth counted
    // round makes the choice, and the count restarts even if ChooseHazard declines.
    if (!hazardIncoming) ++round;
    if (round >= roundsToSpawn) {
        const auto weight = [](const auto& choice) { return static_cast<float>(choice.Weight); };
        ChooseHazard(useMultipleHazards && !hazardDatas.empty() ? Utils::PickRandom(hazardDatas, weight).data
                                                                : hazardData);
        round = 0;
    }
    // Counts the moves since the warning, and falls back to 0 when nothing is coming.
    rToLock = hazardIncoming ? rToLock + 1 : 0;
}

void HazardManager::ChooseHazard(const Ref<HazardData>& chosen) {
    if (!spawnHazards || !chosen) return;
    switch (chosen->HazardType) {
        case HazardTypes::DIRECTIONAL: SpawnDirectionalHazard(chosen.As<DirectionalHazard>()); break;
        case HazardTypes::TOWER: SpawnTowerHazard(chosen); break;
        case HazardTypes::NATURAL: SpawnNaturalHazard(chosen); break;
        case HazardTypes::AREA: break;  // A seed only ever comes by being thrown.
    }
    CurrentHazard = NameOf(chosen->HazardType);
}

void HazardManager::SpawnDirectionalHazard(const Ref<DirectionalHazard>& data) {
    // The cast throws for a template of another class, which DirectionalHazard::OnLoad refuses
    // beforehand.
    auto& hazard = dynamic_cast<HazardDirectionalBase&>(HazardBase::Create(data));
    const Vec2 spawn =
        AnyOf(data->goDiagonal ? m_GridGenerator->diagonalPoints : m_GridGenerator->spawnPoints);
    ShowWarning(*data, spawn);
    hazard.SetPos(spawn);
    SetHazardDirection(hazard, spawn);
    AudioManager::instance->Play(defaultWarningSFX);
    // The rounds of the hazard before must not count towards this one's warning.
    if (!hazardIncoming) rToLock = 0;
    StartRoutine(HazardIncoming(hazard, data->hazardDuration, true));
}

void HazardManager::SpawnTowerHazard(const Ref<HazardData>& data) {
    Log::Info("TOWER HAZARD INCOMING");
    HazardBase& hazard = HazardBase::Create(data);
    const Vec2 spawn = AnyOf(m_GridGenerator->spawnPoints);
    // A walker from above starts 2 higher than the point; one from the side starts right on it.
    hazard.SetPos(spawn + Vec2{0, spawn.y >= OffBoard::Top() ? 2 : 0});
    StartRoutine(HazardIncoming(hazard, data->hazardDuration, false));
}

void HazardManager::SpawnNaturalHazard(const Ref<HazardData>& data) {
    Log::Info("NATURAL HAZARD INCOMING");
    // With -1 the waits come to -1, -3 and 0 seconds, so none of them asks for any time.
    StartRoutine(HazardIncoming(HazardBase::Create(data), -1, false));
}

// With a duration of 3, a crossing waits for its moves and locks input for 3 seconds, while a
// walker waits 3 seconds. After Begin the sign goes after 1 second and the flag clears 4 seconds
// later. The hazard may be destroyed during any wait, so it is tested again before each use.
Routine HazardManager::HazardIncoming(Ref<IHazard> hazard, float duration, bool crossing) {
    hazardIncoming = true;
    const Ref<SceneObject> warning = hazardWarningIcons.at(0)->Object();
    if (crossing) {
        // The reforesting front does not wait for the moves, and its sign must not outstay it.
        co_await Until([&] { return !hazard || CheckWhenToLock(roundsOfWarning); });
        if (!hazard) warning->SetActive(false);
        // Holds the flag until the count is reached even if the hazard has gone, so the next one
        // can't be counted towards sooner.
        co_await Until([this] { return CheckWhenToLock(roundsOfWarning); });
        GameManager::instance->LockInput(duration);
    } else {
        co_await Seconds(duration);
    }
    if (hazard) hazard->Begin();
    CheckSounds();

    co_await Seconds(duration - 2);
    warning->SetActive(false);
    co_await Seconds(duration + 1);
    hazardIncoming = false;
    // Ends crossings alone; walkers and natural hazards stay in the scene past this routine.
    if (crossing && hazard) hazard->End();
}

void HazardManager::CheckSounds() const {
    if (!hazardData) return;
    // A missing sound component is logged here, so that it doesn't break off HazardIncoming before
    // it clears its flag.
    try {
        AudioManager::instance->TestSound(hazardData->hazardTheme);
        AudioManager::instance->TestSound(hazardData->hazardHitSfx);
    } catch (const MissingComponentError& error) {
        Log::Error("No Hazard Sound referenced in {} : {}", hazardData->AssetName(), error.what());
    }
}

}  // namespace Mossgrove
