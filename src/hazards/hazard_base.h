#pragma once

#include "hazards/hazard_data.h"

namespace Mossgrove {

class AnimatorManager;

/// The component that plays a hazard. Whoever makes one gives it its asset, places it, and then calls Begin
/// or Target.
class HazardBase : public Component, public IHazard {
public:
    /// Raised at each hit on a block, for the template's own sparks and dust.
    Event<> OnHit;
    DATA_FIELDS(HazardBase, (Component), OnHit)

    /// A copy of the asset's template that has been given the asset.
    static HazardBase& Create(const Ref<HazardData>& data);

    virtual Vec2 GetPos() const { return Object().Position(); }
    virtual Vec2 GetLocalPos() const { return Object().LocalPosition(); }
    virtual void SetPos(Vec2 position) { Object().SetPosition(position); }
    /// Mirrors it from left to right.
    void Flip() const;

    void AffectTileBlock(TileBlock& /*block*/) override {}

protected:
    AnimatorManager& Animation() const;
    /// Switches to that state, unless it is playing already.
    void setAnimation(const std::string& state) const;
    void setAnimationClip(const AnimationClip& clip) const { setAnimation(clip.name); }
    /// A hazard may go without a sound.
    static void Play(const Ref<Sound>& sound);
    /// The block that a collider belongs to, if it is one's.
    static Ref<TileBlock> BlockOf(const Ref<BoxCollider>& collider);
    /// Turns the block towards a colour for a moment.
    static Tween Flash(const TileBlock& block, Color color);
};

/// Where hazards wait out of view: this far to the left, or at least this high.
namespace OffBoard {
inline constexpr float left = -6;
float Top();
}  // namespace OffBoard

}  // namespace Mossgrove
