/*
 * Checks a level's data as it loads and refuses it when a rule is broken. OnLoad runs the ladder
 * checks first, because the goal checks read kinds without testing them for null. The checks go on
 * to read the pointer they have just tested, so they rely on Refuse not returning.
 */
#include "board/levels/preload_level.h"

#include <algorithm>
#include <set>

#include "services/scenes/scene_index.h"
#include "services/scenes/transition_preset.h"

namespace Mossgrove {
namespace {

bool Lists(const BlockKinds& kinds, const Ref<TileBlockData>& kind) {
    return std::ranges::count(kinds, kind) > 0;
}

// The animal list counts only while hasAnimal is set. No kind may be null here, which CheckLadders
// has made sure of.
bool Brings(const BlockKinds& kinds, const Ref<AnimalSimple>& animal) {
    return std::ranges::any_of(kinds, [&](const auto& kind) {
        return kind->hasAnimal &&
               std::ranges::count(kind->animalsToAppear, animal, &AnimalStruct::animal) > 0;
    });
}

}  // namespace

void PreloadLevel::GetScene() { transition->_buildIndex = SceneIndex::board; }

void PreloadLevel::OnLoad() {
    if (defaultWidth < 1 || defaultHeight < 1) Refuse("the board has no cells");
    CheckLadders();
    CheckDamagedKinds();
    CheckGoals();
    // Keeps the loaded value, so that RestoreGift can bring it back once triggerBoosterUse has
    // changed.
    hasGift = triggerBoosterUse;
    NumberByPosition(m_TileBlockDatasToLoad);
}

void PreloadLevel::CheckLadders() const {
    // New blocks are drawn from the first three.
    if (m_TileBlockDatasToLoad.size() < 3) Refuse("the base ladder needs at least three kinds");
    if (Lists(m_SpecialTileBlockDatasToLoad, nullptr)) Refuse("a special kind is missing");

    const auto check = [this](const BlockKinds& kinds, size_t first) {
        for (int position = static_cast<int>(first); const auto& kind : kinds) {
            if (!kind) Refuse(fmt::format("the kind at position {} is missing", position));
            // A base kind may still have priority 0 if it is listed once: three different kinds
            // with priorities 0, 0, 2 pass, while one such kind at both 0 and 1 is refused at
            // position 1.
            const bool unnumbered = first == 0 && kind->priority == 0 && std::ranges::count(kinds, kind) == 1;
            if (kind->priority != position && !unnumbered)
                Refuse(fmt::format("{} has priority {} but stands at position {}", kind->Id(), kind->priority,
                                   position));
            ++position;
        }
    };
    check(m_TileBlockDatasToLoad, 0);

    std::set<int> ids;
    for (const SubList& subList : m_OverrideBlockDataToLoad) {
        if (!ids.insert(subList.id).second) Refuse(fmt::format("the sub-list id {} is repeated", subList.id));
        // Sub-lists go on where the base ladder ends: after three base kinds, theirs must have
        // priorities 3, 4 and so on.
        check(subList.overrideBlockList, m_TileBlockDatasToLoad.size());
    }
}

void PreloadLevel::CheckDamagedKinds() const {
    const auto source = hazardLevel.As<IDamagedKinds>();
    if (!source) return;
    std::map<int, Ref<TileBlockData>> byDepth;
    // The first kind at a depth stays in the map, so the same kind listed twice passes and a
    // different one is refused.
    for (const auto& kind : source->TileBlockChanges())
        if (kind->priority < 0 && byDepth.emplace(-kind->priority, kind).first->second != kind)
            Refuse(fmt::format("two damaged kinds have priority {}", kind->priority));
    // Depths are distinct and positive, so n of them without a gap are exactly 1 to n. Priorities
    // -1 and -3 make two, and depth 2 is found missing.
    for (int depth = 1; depth <= std::ssize(byDepth); ++depth)
        if (!byDepth.contains(depth))
            Refuse(fmt::format("the damaged kinds have a gap at priority {}", -depth));
}

void PreloadLevel::CheckGoals() const {
    BlockKinds reachable = m_TileBlockDatasToLoad;
    if (AreInUse(m_OverrideBlockDataToLoad))
        for (const SubList& subList : m_OverrideBlockDataToLoad)
            std::ranges::copy(subList.overrideBlockList, std::back_inserter(reachable));

    for (const auto& goal : levelGoals) {
        if (!goal.goalData) Refuse("a goal names no kind");
        if (!Lists(reachable, goal.goalData))
            Refuse(fmt::format("no ladder reaches the goal {}", goal.goalData->Id()));
    }
    // Unlike block goals, animal goals are not met by kinds that stand only in sub-lists.
    for (const auto& goal : animalGoals) {
        if (!goal.goalData) Refuse("a goal names no animal");
        if (!Brings(m_TileBlockDatasToLoad, goal.goalData) &&
            !Brings(m_SpecialTileBlockDatasToLoad, goal.goalData))
            Refuse(fmt::format("no kind brings the goal {}", goal.goalData->Id()));
    }
}

}  // namespace Mossgrove
