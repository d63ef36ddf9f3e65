#pragma once

#include "board/blocks/tile_block.h"
#include "services/utils/animator_manager.h"

namespace Mossgrove {

class IMove {
public:
    virtual ~IMove() = default;
    virtual void Move() = 0;
};

/// Something that stands on a block and watches it.
class MiscellaniousObjectBase : public Component {
public:
    TileBlockType tileTypeSaved = TileBlockType::ARVORE;
    DATA_FIELDS(MiscellaniousObjectBase, (Component), tileTypeSaved)

    Ref<TileBlock> standingBlock;
    Ref<EmptySpace> emptySpace;

    virtual void SetStandingBlock(TileBlock& block) = 0;
    virtual void CheckTileBlock() = 0;
    virtual void SetStandingEmptySpace(EmptySpace& space) = 0;

protected:
    void OnUpdate() override { CheckTileBlock(); }
};

/// An animal that rides a block, flees from fire and is saved when the block becomes a tree. It ends as saved
/// or as fled, once. Its object also has a SpriteRenderer, an Animator and an AnimatorManager.
class AnimalBehaviour : public MiscellaniousObjectBase, public IMove {
public:
    Ref<AnimalSimple> animalData;
    Ref<Sound> savedSfx, runSfx;  ///< either may be left out
    DATA_FIELDS(AnimalBehaviour, (MiscellaniousObjectBase), animalData, savedSfx, runSfx)

    /// Both carry the animal's reward.
    static inline Event<Ref<CollectableObject>> OnSaved, OnRun;

    bool hasSettledDown = false;
    bool isSaved = false;
    int moveIndex = 0;  ///< how often it has fled to another block

    Ref<AnimalSimple> GetAnimalData() const { return animalData; }
    void SetAnimalData(const Ref<AnimalSimple>& data) { animalData = data; }
    void SetAnimal(const Ref<AnimalSimple>& data) { animalData = data; }
    SpriteRenderer& getRenderer() const { return *spriteRenderer; }
    /// Neither saved nor running away.
    bool IsInPlay() const { return !isSaved && !isRunningAway; }

    /// Leaves the block that it was on, and becomes a child of this one.
    void SetStandingBlock(TileBlock& block) override;
    void SetStandingEmptySpace(EmptySpace& space) override;
    void CheckTileBlock() override;
    void RePosition();
    void ShowUp(TileBlock& block);
    /// Flees to a neighbouring block that neither burns nor carries; the fourth time it runs away instead.
    void Move() override;
    /// Leaves its block and the screen, and is lost. Does nothing once it is out of play.
    void RunAway();
    /// Looks happy, whatever is asked.
    void SetAnimation(const std::string& name);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnLateUpdate() override;

    Ref<SpriteRenderer> spriteRenderer;
    Ref<AnimatorManager> animManager;

private:
    void StepOff();
    void Animate(const std::string& state);
    /// Turns towards the side of the screen that it leaves by: -1 or 1.
    float FaceExit();
    Routine JumpTo(Ref<TileBlock> refuge);
    Routine Celebrate();
    Routine RunOff();

    Tween fading;
    bool fade = false, isJumping = false, isRunningAway = false;
};

/// A dinosaur egg, which hatches a little further each time a merge puts it on a block.
class DinoBehaviour : public AnimalBehaviour {
public:
    std::vector<Ref<Sprite>> hatchStages;
    DATA_FIELDS(DinoBehaviour, (AnimalBehaviour), hatchStages)

    void IncrementEgg();
    void SetStandingEmptySpace(EmptySpace& space) override { emptySpace = space; }

protected:
    void OnFirstFrame() override;

private:
    size_t hatchStageIndex = 0;
};

}  // namespace Mossgrove
