#pragma once

#include "board/collectables/collectable_data.h"

namespace Mossgrove {

class TileBlock;

/// The data of something that stands on a block.
class MiscellaniousBase : public Asset {
public:
    Ref<Sprite> miscSprite;
    /// Has the states "animalSaved", "animalRun" and "animalHappy".
    Ref<AnimationSet> animOverride;
    Ref<CollectableObject> rewardCollectable;
    float showUpJumpForce = 5;  ///< the height of its jumps, in cells
    DATA_FIELDS(MiscellaniousBase, (Asset), miscSprite, animOverride, rewardCollectable, showUpJumpForce)

    virtual void OnMerge(TileBlock& block) = 0;
};

/// A species of animal.
class AnimalSimple : public MiscellaniousBase {
public:
    std::string animalName;
    float moveSpeed = 5;  ///< cells a second when it runs away, or more if the screen's side is further
    DATA_FIELDS(AnimalSimple, (MiscellaniousBase), animalName, moveSpeed)

    float MoveSpeed() const { return moveSpeed; }
    float GetJumpForce() const { return showUpJumpForce; }
    Ref<AnimationSet> getOverride() const { return animOverride; }
    void OnMerge(TileBlock& /*block*/) override {}
};

}  // namespace Mossgrove
