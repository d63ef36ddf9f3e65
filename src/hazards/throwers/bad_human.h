#pragma once

#include "hazards/throwers/hazard_tower_base.h"

namespace Mossgrove {

/// Walks up to the board, throws a hazard at a cell of its diagonal or carries it to a corner, and leaves.
/// Whether that is bad news depends on the hazard.
class BadHuman : public HazardTowerBase {
public:
    DATA_FIELDS(BadHuman, (HazardTowerBase))

    void Begin() override;
    void Target(EmptySpace& space) override;
    void End() override;

protected:
    void OnFirstFrame() override;
    void Throw(Vec2 target) override;

private:
    bool IsLeftOfTheBoard() const;
    void Deliver(Vec2 target);

    Vec2 posToThrow{1};
    Sequence walkSequence;  ///< kept, to be played backwards
};

}  // namespace Mossgrove
