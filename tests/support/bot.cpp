/*
 * Chooses moves for the merge board and carries them out as real swipes. The tiles are copied into
 * a small grid, slides are simulated on copies of it, and a two-move search returns the way with
 * the best score. Play repeats Dismiss, which taps dialogs away until swipes are accepted, and
 * Swipe, which runs frames until the move has ended. The manager's totalRounds is the measure of
 * progress, so a swipe that leaves it unchanged counts as idle.
 */
#include "support/bot.h"

#include "board/round/game_manager.h"
#include "progression/dialog/dialog_ui.h"

namespace Testing {
namespace {

using namespace Mossgrove;

// Search keeps the earlier entry on a tie, and Play draws an index with a literal 4, so order and
// length both matter.
constexpr IVec2 ways[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};

GameManager& Manager() {
    if (!GameManager::instance) throw std::runtime_error("there is no board in this scene");
    return *GameManager::instance;
}

/// The board as the bot imagines it.
class Picture {
public:
    struct Block {
        const Sprite* look = nullptr;  ///< null for a free cell
        int level = 0;
        bool cleared = false, tree = false, locked = false, burning = false, carries = false, merged = false;
    };

    explicit Picture(const GameManager& manager)
        : size(manager.gridGenerator->GridWorldSizeInt()), blocks(static_cast<size_t>(size.x) * size.y) {
        // A kind is taken only when its priority equals the number already taken, so that index
        // and level agree. Priorities 0, 1, 1, 2 give three entries; after 0, 2, 1 the ladder
        // holds just 0 and 1.
        for (const auto& kind : manager.GetPBlocks())
            if (std::ssize(ladder) == kind->priority) ladder.push_back(kind.Get());
        for (const auto& block : manager.m_TileBlocks) {
            const IVec2 cell = block->spaceToFill->Pos();
            // At does not check its cell, so a block outside the grid has to be dropped here.
            if (!Holds(cell)) continue;
            At(cell) = Of(*block->m_TileBlockData);
            // Of has already locked the trees, and a plain assignment would unlock them.
            At(cell).locked |= block->Lock;
            At(cell).burning = block->damaging;
            At(cell).carries = block->Carries();
        }
    }

    /// False when nothing moves.
    bool Slide(IVec2 way) {
        bool moved = false;
        for (Block& block : blocks) block.merged = false;
        for (int i = 0; i < size.x * size.y; ++i) {
            // The sweep starts at the edge the blocks move towards, so whatever lies ahead has
            // already settled. In a 4 x 4 grid a slide by {1, 0} visits index 15 first and 0 last.
            const int index = way.x + way.y > 0 ? size.x * size.y - 1 - i : i;
            for (IVec2 cell{index % size.x, index / size.x}; At(cell).look && Holds(cell + way);
                 cell += way) {
                Block &mover = At(cell), &next = At(cell + way);
                if (next.look && !Merges(mover, next)) break;
                next = next.look ? Merged(mover, next) : mover;
                mover = {};
                moved = true;
                // One merge ends a block's travel. With three equal blocks in cells 1 to 3 of a
                // row, a slide to the right merges 2 into 3, and 1 then stops in cell 2.
                if (next.merged) break;
            }
        }
        return moved;
    }

    /// Room to move, like next to like, and animals high on the ladder.
    float Worth() const {
        constexpr float perFreeCell = 4, perStep = 1, perAnimalLevel = 2, perTree = 20;
        float worth = 0;
        for (int i = 0; i < size.x * size.y; ++i) {
            const IVec2 cell{i % size.x, i / size.x};
            const Block& block = At(cell);
            if (!block.look) worth += perFreeCell;
            if (block.tree) worth += block.carries ? 3 * perTree : perTree;
            if (block.carries) worth += perAnimalLevel * static_cast<float>(block.level);
            // Looking only right and towards higher y counts each neighbouring pair once. Levels 4
            // and 1 side by side cost 1.5, and a free cell counts as level 0.
            for (const IVec2 way : {IVec2{1, 0}, IVec2{0, 1}})
                if (Holds(cell + way))
                    worth -= perStep * static_cast<float>(std::abs(block.level - At(cell + way).level)) / 2;
        }
        return worth;
    }

private:
    static Block Of(const TileBlockData& kind) {
        const bool tree = kind.tileBlockType == TileBlockType::ARVORE;
        return {kind.tileSprite.Get(), kind.priority, kind.tileBlockType == TileBlockType::DESMATADO, tree,
                tree};
    }

    static bool Merges(const Block& mover, const Block& base) {
        // A lock prevents merging, not sliding into a free cell.
        if (mover.locked || base.locked || base.merged || (mover.carries && base.carries)) return false;
        return mover.look == base.look || (base.burning && mover.cleared && !mover.carries && !base.carries);
    }

    Block Merged(const Block& mover, const Block& base) const {
        // The result is one level above the base, whatever the mover's level. The inner max keeps
        // a negative level from wrapping to a huge size_t, and two blocks at the top stay there.
        Block result = Of(*ladder[std::clamp<size_t>(std::max(base.level + 1, 0), 0, ladder.size() - 1)]);
        result.carries = mover.carries || base.carries;
        result.merged = true;
        return result;
    }

    bool Holds(IVec2 cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y; }
    Block& At(IVec2 cell) { return blocks[cell.y * size.x + cell.x]; }
    const Block& At(IVec2 cell) const { return blocks[cell.y * size.x + cell.x]; }

    IVec2 size;
    std::vector<Block> blocks;
    std::vector<const TileBlockData*> ladder;
};

/// The best worth that some way of making that many moves reaches, and the first of them.
std::pair<float, IVec2> Search(const Picture& board, int moves) {
    // If no way moves anything, this comes back unchanged: minus infinity, with a direction that
    // is only a placeholder.
    std::pair<float, IVec2> best{-INFINITY, ways[0]};
    for (const IVec2 way : ways) {
        Picture after = board;
        if (!after.Slide(way)) continue;
        // What the next move brings is less sure, since a new block comes in between.
        const float worth =
            after.Worth() +
            (moves > 1 ? 2 * std::max(Search(after, moves - 1).first, after.Worth() - 10) : 0);
        // With 50 after this move and 30 as the best next one, the floor of 50 - 10 applies and
        // the worth is 50 + 2 * 40 = 130. The floor also keeps a dead end's minus infinity out of
        // the sum.
        if (worth > best.first) best = {worth, way};
    }
    return best;
}

}  // namespace

Vec2 Bot::BestSwipe() { return Search(Picture(Manager()), 2).second; }

void Bot::Swipe(Vec2 direction) {
    constexpr float reach = 300;
    const Ref<GameManager> manager = Manager();
    game.Press(Screen::bounds.Centre());
    // Grid y and screen y run in opposite directions, hence the negated reach.
    game.Release(Screen::bounds.Centre() + direction * Vec2{reach, -reach});
    // A time scale of 0 also ends the wait, because a move cannot finish while time stands still.
    const auto isOver = [&] {
        return !manager || Time().scale == 0 ||
               (!manager->IsMoving() &&
                std::ranges::all_of(manager->m_TileBlocks, &TileBlock::HasInitialized));
    };
    if (!game.WaitUntil(isOver)) throw std::runtime_error("the move did not end");
}

bool Bot::DialogIsOpen() {
    return std::ranges::any_of(Scenes().FindAll<DialogUI>(),
                               [](const Ref<DialogUI>& box) { return !box->HasClosed(); });
}

void Bot::TapDialog() {
    constexpr Vec2 onTheDialog{540, 1700};
    game.Tap(GameDriver::TapPoint("Answer1").value_or(onTheDialog));
}

void Bot::Dismiss() {
    constexpr int mostFrames = 3600;
    // A lesson opens in the frame after the one that called for it.
    game.Step();
    // The limit counts frames, not rounds of the loop, since a tap takes frames of its own; 3600
    // are one minute.
    for (const auto start = Time().Frame(); Time().Frame() - start < mostFrames;) {
        const Ref<GameManager> manager = GameManager::instance;
        if (DialogIsOpen())
            TapDialog();
        else if (!manager || manager->gameOver || manager->WaitsForSwipe())
            return;
        game.Step();
    }
    throw std::runtime_error("the swipes did not become free");
}

void Bot::Play(int moves, Style style) {
    constexpr int mostIdleSwipes = 200;
    // The cap keeps the sum from overflowing when a caller passes a huge number to mean "until the
    // end".
    const int lastMove = Manager().totalRounds + std::min(moves, 1000000);
    for (int idle = 0; Manager().totalRounds < lastMove;) {
        Dismiss();
        if (Manager().gameOver) return;
        const int before = Manager().totalRounds;
        // When a swipe has moved nothing, the board is not what it seemed.
        Swipe(style == Style::Random || idle > 0 ? Vec2(ways[random.Range(0, 4)]) : BestSwipe());
        // One idle swipe makes the next one random, as BestSwipe would choose the same way again
        // on an unchanged board.
        idle = Manager().totalRounds == before ? idle + 1 : 0;
        if (idle > mostIdleSwipes) throw std::runtime_error("no swipe moves anything");
    }
}

}  // namespace Testing
