/*
 * Applies a hazard's effect to a block, rolls for locks, and checks at loading that each asset has
 * what its family's code later uses unchecked. The OnLoad of each family calls Require, which
 * refuses the asset with a message naming the need.
 */
#include "hazards/hazard_data.h"

#include "hazards/directional/truck_hazard.h"
#include "hazards/natural/hazard_natural_base.h"
#include "hazards/throwers/hazard_area_base.h"
#include "hazards/throwers/hazard_tower_base.h"

namespace Mossgrove {
namespace {

std::vector<std::string> NamesOf(const std::vector<AnimationClip>& clips) {
    std::vector<std::string> names;
    std::ranges::transform(clips, std::back_inserter(names), &AnimationClip::name);
    return names;
}

}  // namespace

void HazardData::Apply(ITileBlock& block) const {
    if (goodHazard)
        block.Increment(dmgAmount);
    else
        block.Decrement(dmgAmount);
}

bool HazardData::CheckLockProbability() const {
    if (!canLockTiles) return false;
    // With numToLock 3, draws of 1, 2 and 3 lock and a 4 does not. An empty list always locks,
    // once canLockTiles allows it.
    return alwaysLock || lockProbability.empty() || numToLock >= RandomUtils::Range(lockProbability);
}

void HazardData::Require(bool has, std::string_view needs) const {
    if (!has) Refuse(fmt::format("a {} hazard needs {}", NameOf(HazardType), needs));
}

void DirectionalHazard::OnLoad() {
    // Must come first: TypeCheck also covers a missing template, which is dereferenced below.
    Require(TypeCheck<HazardDirectionalBase>(), "a template that crosses the board");
    Require(!tileBlocksTypesToChange.empty(), "kinds to leave behind");
    if (!itsPrefab->Has<TruckHazard>()) return;
    // TruckHazard drops the kinds above priority 0 and draws from the rest, which therefore must
    // not be empty.
    const auto isDamaged = [](const Ref<TileBlockData>& kind) { return kind->priority <= 0; };
    Require(std::ranges::any_of(tileBlocksTypesToChange, isDamaged), "a kind of priority 0 or below");
    Require(animationNamesForEachPosition.size() >= 3, "clip names for moving right, down and up");
}

void AreaHazard::OnLoad() {
    Require(itsPrefab && itsPrefab->Has<HazardAreaBase>(), "a template that bursts");
}

void TowerHazard::OnLoad() {
    Require(TypeCheck<HazardTowerBase>(), "a template that walks");
    Require(bool(otherHazard), "another hazard to throw");
    // Replaces the names before they are counted and looked up, so the checks below see the final
    // lists. Both clip lists are needed, and a walking list that is empty stays empty and is
    // refused.
    if (!WalkClips.empty() && !ThrowClips.empty() && !walkingAnimClipNames.empty()) {
        walkingAnimClipNames = NamesOf(WalkClips);
        throwingAnimClipNames = NamesOf(ThrowClips);
    }
    Require(walkingAnimClipNames.size() >= 4, "at least four walking clip names");
    Require(throwingAnimClipNames.size() >= 2, "two throwing clip names");
    // Without an override set there is nothing to look the names up in, so they pass.
    for (const auto* names : {&walkingAnimClipNames, &throwingAnimClipNames})
        for (const std::string& name : *names)
            Require(!m_AnimatorOverrideController || m_AnimatorOverrideController->Find(name),
                    fmt::format("the clip \"{}\"", name));
}

void NaturalHazard::OnLoad() {
    Require(TypeCheck<HazardNaturalBase>(), "a template that settles on a block");
    Require(tileBlocksTypesToChange.size() >= 2, "two kinds: one for its hits and one for its end");
}

}  // namespace Mossgrove
