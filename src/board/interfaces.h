#pragma once

#include <string>
#include <vector>

#include "services/game.h"

// What the board needs of the floors above it.
namespace Mossgrove {

class EmptySpace;
class HazardData;
class TileBlock;
class TileBlockData;

/// What every hazard offers to its manager, to throwers, to boosters and to the block that it sits on.
class IHazard {
public:
    virtual ~IHazard() = default;
    virtual void Target(EmptySpace& space) = 0;
    virtual void AffectTileBlock(TileBlock& block) = 0;
    virtual void Begin() = 0;
    /// Ending a hazard that has ended does nothing.
    virtual void End() = 0;
    virtual void SetHazard(const Ref<HazardData>& data) = 0;
};

class IBooster {
public:
    virtual ~IBooster() = default;
    virtual void OnUsed(TileBlock& block) = 0;
    virtual void OnUsed() = 0;
};

/// Knows the kinds that a hazard can turn blocks into. A level's hazard asset is one, so that the level can
/// be checked; so is the scene's hazard manager, which the round controller asks as it is created.
class IDamagedKinds {
public:
    virtual ~IDamagedKinds() = default;
    virtual std::vector<Ref<TileBlockData>> TileBlockChanges() const = 0;
};

/// The component that keeps the achievements. The round controller finds it among the live objects.
class IAchievements {
public:
    virtual ~IAchievements() = default;
    virtual void SetAchievement(const std::string& id) = 0;
    virtual void CheckAchievements() = 0;
};

/// The reserve asset that a level belongs to.
class IReserve {
public:
    virtual ~IReserve() = default;
    virtual bool IsCompleted() const = 0;
    /// Called inside the pay-out's transaction, once the level inventory holds what was won: the moment to
    /// store whatever the win unlocks.
    virtual void OnLevelWon() = 0;
};

}  // namespace Mossgrove
