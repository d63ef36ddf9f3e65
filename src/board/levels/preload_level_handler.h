#pragma once

#include "board/levels/preload_level.h"
#include "services/systems/singleton.h"

namespace Mossgrove {

class GameManager;
class GridGenerator;
class HazardManager;
class MiscellaniousManager;

/// Carries the chosen level into the game scene, whose managers each ask it for their settings as they are
/// created. They get copies of the lists and goals, so that one play leaves nothing behind for the next.
class PreloadLevelHandler : public Singleton<PreloadLevelHandler> {
public:
    Ref<PreloadLevel> PreloadLevelData;
    DATA_FIELDS(PreloadLevelHandler, (Component), PreloadLevelData)

    /// The carrier when it holds a level; empty when the managers are to keep the scene's own settings.
    static Ref<PreloadLevelHandler> Carrying();

    Ref<PreloadLevel> GetData() const { return PreloadLevelData; }
    void SetData(const Ref<PreloadLevel>& level) { PreloadLevelData = level; }
    void SetLevelPreloader(const Ref<PreloadLevel>& level) { PreloadLevelData = level; }
    bool PreloadIsSet() const { return bool(PreloadLevelData); }

    void SetGridGenerator(GridGenerator& grid) const;
    void SetGameManager(GameManager& manager) const;
    void SetLevelInventory(MiscellaniousManager& manager) const;
    /// These two are defined beside their receivers.
    void SetBoosterController(BoosterController& controller) const;
    void SetHazardManager(HazardManager& manager) const;

    int Order() const override { return -5; }

protected:
    void OnCreate() override;
};

}  // namespace Mossgrove
