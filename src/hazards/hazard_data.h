#pragma once

#include "board/blocks/tile_block.h"
#include "services/random/random_utils.h"

namespace Mossgrove {

/// The families of hazards, each of which reaches the board in its own way.
enum class HazardTypes { DIRECTIONAL, AREA, TOWER, NATURAL };
DATA_ENUM(HazardTypes, DIRECTIONAL, AREA, TOWER, NATURAL)

/// How a fire spreads: to every neighbour each time, or to one neighbour once in its life.
enum class TraversalType { RADIAL, DIRECTIONAL };
DATA_ENUM(TraversalType, RADIAL, DIRECTIONAL)

/// One kind of hazard. An asset that lacks what its family needs is refused as it loads.
class HazardData : public Asset, public IDamagedKinds {
public:
    Ref<Sprite> sprite;
    Ref<Template> itsPrefab;
    /// For a crossing, how long swipes are locked; for a walker, how long it waits and then walks.
    float hazardDuration = 3;
    BlockKinds tileBlocksTypesToChange;
    bool canLockTiles = false, alwaysLock = true;
    std::vector<IntRange> lockProbability;
    int numToLock = 0;  ///< a draw from `lockProbability` up to this locks
    int dmgAmount = 2;  ///< the levels that a hit takes or gives
    Ref<Sound> hazardTheme, hazardHitSfx;
    bool goodHazard = false;
    DATA_FIELDS(HazardData, (Asset), sprite, itsPrefab, hazardDuration, tileBlocksTypesToChange, canLockTiles,
                alwaysLock, lockProbability, numToLock, dmgAmount, hazardTheme, hazardHitSfx, goodHazard)

    const HazardTypes HazardType;

    BlockKinds TileBlockChanges() const override { return tileBlocksTypesToChange; }
    /// Raises or lowers the block by `dmgAmount`.
    virtual void Apply(ITileBlock& block) const;
    /// Rolls whether a block that was just hit becomes locked.
    bool CheckLockProbability() const;

    Ref<Sound> GetMainTheme() const { return hazardTheme; }
    Ref<Sound> GetSFX() const { return hazardHitSfx; }
    bool GoodHazard() const { return goodHazard; }

protected:
    explicit HazardData(HazardTypes family) : HazardType(family) {}

    template <class T>
    bool TypeCheck() const {
        if (itsPrefab && itsPrefab->Has<T>()) return true;
        Log::Info("Wrong Class");
        return false;
    }

    /// Refuses the asset unless it has what it `needs`.
    void Require(bool has, std::string_view needs) const;
};

/// Something that crosses the board in a straight line: a truck, or the reforesting front.
class DirectionalHazard : public HazardData {
public:
    float speed = 5;
    bool goDiagonal = false;
    std::vector<std::string> animationNamesForEachPosition;  ///< moving right, down and up
    DATA_FIELDS(DirectionalHazard, (HazardData), speed, goDiagonal, animationNamesForEachPosition)

    DirectionalHazard() : HazardData(HazardTypes::DIRECTIONAL) {}
    const std::vector<std::string>& GetAnimationStrings() const { return animationNamesForEachPosition; }

protected:
    void OnLoad() override;
};

/// A seed that bursts over a box of cells.
class AreaHazard : public HazardData {
public:
    float triggerTimer = 0;
    IVec2 AreaRange{2, 2};
    ContactFilter contactFilter2D;
    DATA_FIELDS(AreaHazard, (HazardData), triggerTimer, AreaRange, contactFilter2D)

    AreaHazard() : HazardData(HazardTypes::AREA) {}
    const ContactFilter& GetFilter2D() const { return contactFilter2D; }
    IVec2 GetAreaRange() const { return AreaRange; }

protected:
    void OnLoad() override;
};

/// Somebody who walks up to the board and throws another hazard, or carries it in.
class TowerHazard : public HazardData {
public:
    Ref<HazardData> otherHazard;
    bool throwItself = false;
    Ref<Sound> throwSfx;
    Ref<AnimationSet> m_AnimatorOverrideController;
    /// Standing, in from the left, down from above, back to the left and, last, back up.
    std::vector<std::string> walkingAnimClipNames;
    std::vector<std::string> throwingAnimClipNames;  ///< from the left, and from above
    /// When both are given, their names take the place of the two lists above.
    std::vector<AnimationClip> WalkClips, ThrowClips;
    DATA_FIELDS(TowerHazard, (HazardData), otherHazard, throwItself, throwSfx, m_AnimatorOverrideController,
                walkingAnimClipNames, throwingAnimClipNames, WalkClips, ThrowClips)

    TowerHazard() : HazardData(HazardTypes::TOWER) {}
    Ref<Sound> ThrowSfx() const { return throwSfx; }
    Ref<AnimationSet> GetOverrideController() const { return m_AnimatorOverrideController; }

protected:
    void OnLoad() override;
};

/// Something that settles on one block and acts round by round: fire, or miners. Of its kinds, the first is
/// what a hit leaves and the second what is left when it ends.
class NaturalHazard : public HazardData {
public:
    int roundsToDamage = 3;
    int maxTimes = -1;  ///< the hits after which it ends; below 0 it never ends by itself
    bool willSpread = true;
    TraversalType pathFindingType = TraversalType::DIRECTIONAL;
    float spreadTimer = 10, roundsToSpread = 4;
    DATA_FIELDS(NaturalHazard, (HazardData), roundsToDamage, maxTimes, willSpread, pathFindingType,
                spreadTimer, roundsToSpread)

    NaturalHazard() : HazardData(HazardTypes::NATURAL) {}
    int GetMaxTimes() const { return maxTimes == 0 ? 1 : maxTimes; }
    TraversalType GetTraversalType() const { return pathFindingType; }

protected:
    void OnLoad() override;
};

}  // namespace Mossgrove
