#pragma once

#include "board/blocks/tile_block_data.h"
#include "board/grid/empty_space.h"
#include "board/interfaces.h"
#include "services/audio/sound.h"

namespace Mossgrove {

class AnimalBehaviour;
class DinoBehaviour;
class GameManager;

/// What hazards and boosters do to a block.
class ITileBlock {
public:
    virtual ~ITileBlock() = default;
    virtual void ChangeData(const Ref<TileBlockData>& kind) = 0;
    virtual void Increment(int times) = 0;
    virtual void Decrement(int times) = 0;
};

/// Draws a block, and over it the marks of one that is locked or smouldering.
class BlockRenderer : public SpriteRenderer {
public:
    Ref<Sprite> lockSprite, smoulderSprite;
    DATA_FIELDS(BlockRenderer, (SpriteRenderer), lockSprite, smoulderSprite)

    bool showsLock = false, showsSmoulder = false;

    void Draw(const Brush& brush) const override;
};

/// Slides a block's object.
class TileBlockMovement : public Component {
public:
    float moveDuration = 0.3f;
    Ease moveEaseType = Ease::OutQuad;
    DATA_FIELDS(TileBlockMovement, (Component), moveDuration, moveEaseType)

    Vec2 previousDirection{0};  ///< the last target

    Tween MoveTile(Vec2 target);
};

/// A piece on the board. Its object also has a BlockRenderer and a TileBlockMovement.
///
/// Rules go by its cell, `spaceToFill`, which is settled the moment a swipe is made; its object gets there
/// later. Blocks are pooled, so a Ref to one that has merged away stays good: listen to `OnLeavingBoard`.
class TileBlock : public Component, public ITileBlock {
public:
    Ref<Sound> spawnSfx, landingSfx;
    DATA_FIELDS(TileBlock, (Component), spawnSfx, landingSfx)

    /// The sorting order of a block in the air. At rest it is 1 - y, so cells and frame belong far below 0.
    static constexpr int airborneOrder = 1000;

    Ref<TileBlockData> m_TileBlockData, previousBlockData;
    /// Its level: the priority of its kind, except while it recovers from damage.
    int health = 0;
    Ref<EmptySpace> spaceToFill, previousSpace;

    Ref<IHazard> affectedHazard;
    bool damaging = false;   ///< marked as burning, until it merges
    bool Lock = false;       ///< it slides but does not merge
    bool BlockPerm = false;  ///< locked for good

    /// During a move: the block that this one merges into, and whether another merges into this one.
    Ref<TileBlock> mergingBlock;
    bool isMerging = false;

    /// Raised once, just before the block returns to its pool; its subscribers are then forgotten, and the
    /// children that it still has are let go where they stand.
    Event<> OnLeavingBoard;

    /// The sub-list that it climbs; 0 in a level without any.
    int GetID() const { return idTracker; }
    void SetID(int id) { idTracker = id; }
    /// Where its object is, which during a slide is between cells.
    Vec2 Pos() const { return Object().Position(); }
    bool HasInitialized() const { return hasInitialized; }
    SpriteRenderer& GetRenderer() const { return *_renderer; }
    TileBlockMovement& GetMovement() const { return *m_TileBlockMovement; }
    int GetChildren() const { return Object().ChildCount(); }
    std::string ToString() const;

    /// Takes a kind and its level, and hops.
    void Init(const Ref<TileBlockData>& kind);
    /// Hops again.
    void Init();

    /// These leave a finished level alone. Levels stay between the lowest damaged kind and the top of the
    /// ladder.
    void ChangeData(const Ref<TileBlockData>& kind) override;
    void ChangeData(const Ref<TileBlockData>& kind, int level);
    void Increment(int times) override;
    void Decrement(int times) override;
    void TweakData() {}
    /// The kind at that level of this block's ladder, or at the nearer end.
    Ref<TileBlockData> CheckGain(int level) const;
    Ref<TileBlockData> MaxTileBlockData() const;
    bool MaxBlockReached() const { return m_TileBlockData == MaxTileBlockData(); }
    /// What a merge would make of it; empty at the top.
    Ref<TileBlockData> NextKind() const;

    void SetBlock(EmptySpace& space);
    void SetPreviousBlock(const Ref<EmptySpace>& space) { previousSpace = space; }
    /// Returns to the cell and the kind that it had before the last move.
    void GoBack();
    /// Frees its cell and sends its riders away, before it is pooled.
    void LeaveBoard();

    /// Marks this block as merging into `other`, and frees its cell.
    void MergeBlock(TileBlock& other);
    bool CanMerge(const Ref<TileBlockData>& kind) const;
    bool CanMerge(TileBlockType flag) const;
    bool CanMergeWithFire(const TileBlock& mover) const;
    bool IsBlocked(const TileBlock& other) const { return Lock || other.Lock; }

    /// The block on the next cell that way, if there is one.
    Ref<TileBlock> GetAdjacentBlock(Vec2 direction) const;
    bool HasAdjacentBlock(Vec2 direction) const { return bool(GetAdjacentBlock(direction)); }
    /// Up, down, left, right.
    std::vector<Ref<TileBlock>> GetAdjacentBlocks() const;

    void SetAffectedHazard(const Ref<IHazard>& hazard) { affectedHazard = hazard; }
    bool HasNaturalHazard() const { return bool(affectedHazard); }
    /// Ends the hazard on it; there must be one.
    void ExpurgeHazard();

    /// An animal or an egg stands on it. Miners and seeds are its children too, but do not count.
    bool Carries() const { return objectStanding || dinoStanding; }
    Ref<AnimalBehaviour> getAnimal() const { return objectStanding; }
    Ref<DinoBehaviour> getDino() const { return dinoStanding; }
    /// Puts an animal on it, with a hop. An egg also hatches a little further.
    void SetChildObject(const Ref<AnimalBehaviour>& animal);
    void SetChildObject(const Ref<DinoBehaviour>& egg);
    /// Lets go of its animal, if it has one; an egg stays.
    void RemoveChildObject();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    friend class AnimalBehaviour;

    void Show(Ref<TileBlockData> kind);
    void SetLevel(int level);
    void Hop();
    void FreeSpace();
    bool IsOpenToMerge() const;
    void CheckLockState();

    Ref<GameManager> gameManager;
    Ref<BlockRenderer> _renderer;
    Ref<TileBlockMovement> m_TileBlockMovement;
    Ref<AnimalBehaviour> objectStanding;
    Ref<DinoBehaviour> dinoStanding;
    int idTracker = 0;
    bool hasInitialized = false;
};

using TileBlocks = std::vector<Ref<TileBlock>>;

}  // namespace Mossgrove
