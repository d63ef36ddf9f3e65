/*
 * Moves a walker through its visit: Begin walks it in, Target starts the throw, Throw times the
 * flight, Deliver hands the hazard over and End sends the walker off. Each stage is started by the
 * end of the one before, through the completion of a sequence or a direct call. The walk-in
 * sequence is kept alive throughout, since the way out is the same sequence played backwards.
 */
#include "hazards/throwers/bad_human.h"

#include "board/round/game_manager.h"
#include "hazards/natural/hazard_natural_base.h"
#include "services/utils/animator_manager.h"
#include "services/utils/utils.h"

namespace Mossgrove {
namespace {

// These values index walkingAnimClipNames. The walk back up has no value here: End takes the last
// entry of the list for it.
enum WalkingClip { inFromTheLeft = 1, downFromAbove = 2, backToTheLeft = 3 };

/// Where a walker from the left stops.
constexpr float besideTheBoard = -1;

GridGenerator& Grid() { return *GameManager::instance->gridGenerator; }

}  // namespace

void BadHuman::OnFirstFrame() {
    Object().Get<SpriteRenderer>()->sprite = towerHazard->sprite;
    Animation().SetAnimator(towerHazard->m_AnimatorOverrideController);
}

bool BadHuman::IsLeftOfTheBoard() const { return GetPos().x <= besideTheBoard; }

void BadHuman::Begin() {
    Play(towerHazard->hazardTheme);
    Log::Info("{}", GridGenerator::board->Bounds().Extents());

    walkSequence = Sequence(this);
    // The clip is set at once, while the move waits in the sequence. A walker that is neither left
    // of the board nor above it gets no move at all.
    const auto walk = [&](const Tween& move, WalkingClip clip) {
        walkSequence.Append(move.SetEase(Ease::Linear));
        setAnimation(towerHazard->walkingAnimClipNames.at(clip));
    };
    const float seconds = towerHazard->hazardDuration;
    if (GetPos().x <= OffBoard::left)
        walk(Tweens::MoveX(Object(), besideTheBoard, seconds), inFromTheLeft);
    else if (GetPos().y >= OffBoard::Top())
        walk(Tweens::MoveY(Object(), Grid().GridWorldSize().y, seconds), downFromAbove);

    const float along = Random().Value();
    // One fraction serves both axes, which keeps the cell on the diagonal: on a 4 by 4 grid, 0
    // gives (0, 0) and 1 gives (3, 3).
    const Vec2 cell = Utils::LerpInt({0, 0}, Grid().GridWorldSizeInt() - 1, along);
    Log::Info("{}", along);
    Log::Info("{}", cell);
    posToThrow = (willThrowItself() ? Grid().GetSpaceAtEdge(cell) : Grid().GetSpaceAtPos(cell))->Pos();
    walkSequence.Keep().OnComplete(this, [this] { Target(*Grid().GetSpaceAtPos(posToThrow)); });
}

void BadHuman::Target(EmptySpace& space) {
    setAnimation(towerHazard->throwingAnimClipNames.at(IsLeftOfTheBoard() ? 0 : 1));
    // The throwing pose is held until the wind-up in Throw is over and resumes the animation.
    Animation().Freeze();
    Throw(space.Pos());
}

void BadHuman::Throw(Vec2 target) {
    constexpr float windUp = 1.5f;
    SceneObject& thrown = towerHazard->otherHazard->itsPrefab->InstantiateAt(GetPos());
    SetIHazard(thrown.Get<IHazard>());

    const Sequence pitch(this);
    pitch.InsertCallback(0, [this] { Play(towerHazard->hazardHitSfx); });
    if (willThrowItself()) {
        pitch.Append(Tweens::Move(Object(), target, 2).SetEase(Ease::OutQuart));
        thrown.SetParent(Object());
    } else {
        // The hazard rises for half a second, hangs until 1.5 and then flies for 1, so Deliver
        // comes at 2.5 seconds. A walker that carries it sets off at once and delivers after 2.
        pitch.Append(Tweens::MoveY(thrown, 0.5f, 0.5f).Relative());
        pitch.Insert(windUp, Tweens::Move(thrown, target, 1).SetEase(Ease::OutQuart));
    }
    pitch.InsertCallback(windUp, [this] {
        Animation().Resume();
        Play(towerHazard->throwSfx);
    });
    pitch.OnComplete(this, [this, target] { Deliver(target); });
}

void BadHuman::Deliver(Vec2 target) {
    // A natural hazard needs to be told its cell, as its own Begin would pick another. Other kinds
    // begin where they have landed.
    if (otherHazard.As<HazardNaturalBase>())
        otherHazard->Target(*Grid().GetSpaceAtPos(target));
    else
        otherHazard->Begin();
    End();
}

void BadHuman::End() {
    // A carrier has nowhere to walk back to, and without a living sequence there is nothing to
    // rewind, so the object goes immediately.
    if (willThrowItself() || !walkSequence.IsAlive()) {
        walkSequence.Kill();
        return Object().Destroy();
    }
    walkSequence.Keep(false).OnRewind(this, [this] { Object().Destroy(); }).PlayBackwards();
    const auto& clips = towerHazard->walkingAnimClipNames;
    setAnimation(IsLeftOfTheBoard() ? clips.at(backToTheLeft) : clips.back());
}

}  // namespace Mossgrove
