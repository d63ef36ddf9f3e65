/*
 * Drives an animal from its first frame to its end as saved or fled. CheckTileBlock looks at the
 * block underneath and starts a jump, an escape or a celebration, each a routine that runs over
 * many frames. Flags keep these from overlapping: `isJumping` for a jump, `isSaved` and
 * `isRunningAway` for the two endings. The animal and its block point at each other, and
 * SetStandingBlock and StepOff change both sides together.
 */
#include "board/animals/animal_behaviour.h"

#include "board/round/level_states.h"

namespace Mossgrove {
namespace {

constexpr int jumpsBeforeRunningAway = 3;
constexpr float alphaInUndergrowth = 0.6f;

}  // namespace

void AnimalBehaviour::OnCreate() {
    spriteRenderer = Object().Get<SpriteRenderer>();
    animManager = Object().Get<AnimatorManager>();
}

void AnimalBehaviour::OnEnable() {
    GameManager::OnNextRoundPassed.Subscribe(WhileEnabled(), [this] { RePosition(); });
}

void AnimalBehaviour::OnFirstFrame() {
    animManager->SetAnimator(animalData->animOverride);
    spriteRenderer->sprite = animalData->miscSprite;
}

void AnimalBehaviour::OnLateUpdate() {
    const bool stands = hasSettledDown && standingBlock;
    // On a block with order 5 the animal gets 6 and the halo 5; without a settled block it is
    // drawn just above the airborne blocks.
    spriteRenderer->sortingOrder =
        (stands ? standingBlock->GetRenderer().sortingOrder : TileBlock::airborneOrder) + 1;

    // A halo between it and its block keeps it easy to spot once it has faded into the undergrowth.
    if (const Ref<SceneObject> halo = Object().Find("Halo")) {
        halo->SetActive(stands);
        halo->Get<SpriteRenderer>()->sortingOrder = spriteRenderer->sortingOrder - 1;
    }
}

void AnimalBehaviour::StepOff() {
    if (!standingBlock) return;
    // Both slots are cleared, because an egg is held in `dinoStanding` and other animals in
    // `objectStanding`.
    standingBlock->objectStanding = nullptr;
    standingBlock->dinoStanding = nullptr;
    standingBlock = nullptr;
}

void AnimalBehaviour::SetStandingBlock(TileBlock& block) {
    // Letting go first means that an animal put on its own block again, as at the end of JumpTo,
    // does not count as a second rider.
    StepOff();
    if (block.Carries()) throw std::logic_error("a block carries one animal at most");
    standingBlock = block;
    block.objectStanding = this;
    Object().SetParent(block.Object());
}

void AnimalBehaviour::SetStandingEmptySpace(EmptySpace& space) {
    emptySpace = space;
    // The space must hold a block already.
    SetStandingBlock(*space.OccupiedSpace);
}

void AnimalBehaviour::RePosition() {
    if (standingBlock && !isJumping) Object().SetPosition(standingBlock->Pos());
}

void AnimalBehaviour::ShowUp(TileBlock& block) {
    constexpr float seconds = 0.35f;
    spriteRenderer->sprite = animalData->miscSprite;
    Tweens::Tint(block.GetRenderer(), Colors::green, seconds).Loops(2);
    // If a jump has begun in the meantime, the animal is left unsettled here, and JumpTo settles
    // it on landing.
    Tweens::LocalMoveY(Object(), animalData->showUpJumpForce, seconds)
        .Relative()
        .Loops(2)
        .OnComplete(this, [this] { hasSettledDown = !isJumping; });
}

void AnimalBehaviour::CheckTileBlock() {
    if (!IsInPlay() || GameManager::instance->IsIn<Loser>()) return;
    if (!standingBlock) return RunAway();
    if (standingBlock->damaging) Move();
    // Move may have sent the animal off for good or to another block, so its state is tested again
    // and the ground is read only afterwards.
    if (!IsInPlay()) return;

    const TileBlockType ground = standingBlock->m_TileBlockData->tileBlockType;
    // The exchange lets the fade start once, though this test is repeated while the animal stays
    // there.
    if (ground == TileBlockType::VERDANICO && !std::exchange(fade, true))
        fading = Tweens::Fade(*spriteRenderer, alphaInUndergrowth, 1);
    if (ground == tileTypeSaved) StartRoutine(Celebrate());
}

void AnimalBehaviour::Move() {
    // During a slide the merges are already decided, on the strength of who carries an animal and who does
    // not.
    const GameManager& manager = *GameManager::instance;
    if (!standingBlock || isJumping || manager.IsMoving() || manager.gameOver) return;
    // Only finished jumps are counted: at 0, 1 and 2 it looks for a refuge, at 3 it gives up.
    if (moveIndex >= jumpsBeforeRunningAway) return RunAway();

    // The first free neighbour in this order wins. With none, nothing changes and the next
    // CheckTileBlock tries again.
    for (const Vec2 direction : {Directions::up, Directions::right, Directions::down, Directions::left}) {
        const auto neighbour = standingBlock->GetAdjacentBlock(direction);
        if (neighbour && !neighbour->damaging && !neighbour->Carries()) {
            StartRoutine(JumpTo(neighbour));
            return;
        }
    }
}

// The refuge is taken by value, because a coroutine keeps its own copy of it across the wait.
Routine AnimalBehaviour::JumpTo(Ref<TileBlock> refuge) {
    hasSettledDown = false;
    isJumping = true;
    // Claims the block before the move starts, so no other animal picks it. The animal is now its
    // child, which makes local zero the block's own place.
    SetStandingBlock(*refuge);
    co_await Tweens::LocalMove(Object(), Vec2{0}, 0.4f);
    isJumping = false;
    // By now it may have been saved or chased off, or a merge may have handed it on.
    if (!standingBlock) co_return;
    standingBlock->SetChildObject(Ref<AnimalBehaviour>(this));
    hasSettledDown = true;
    ++moveIndex;
}

Routine AnimalBehaviour::Celebrate() {
    isSaved = true;
    // It rides along while it celebrates, but the block no longer counts it.
    StepOff();
    // A fade still running would go on lowering the alpha after the colour is reset.
    fading.Kill();
    spriteRenderer->color = Colors::white;
    // The reward is announced before the celebration, so it counts even while the animal is still
    // on screen.
    OnSaved.Raise(animalData->rewardCollectable);
    Log::Info("THIS ANIMAL HAS BEEN SAVED");

    if (savedSfx) AudioManager::instance->Play(savedSfx);
    Animate("animalSaved");
    Tweens::LocalMoveY(Object(), animalData->showUpJumpForce, 0.6f).Relative().Loops(2);
    Tweens::Scale(Object(), 1, 0.5f).Relative().Loops(2);
    co_await Seconds(animManager->GetAnimationLength() + 1);

    constexpr float wellOffScreen = 10;
    Animate("animalRun");
    Object().SetParent(nullptr);
    co_await Tweens::MoveX(Object(), FaceExit() * wellOffScreen, 1).Relative().SetEase(Ease::InQuad);
    Object().SetActive(false);
}

void AnimalBehaviour::RunAway() {
    if (IsInPlay()) StartRoutine(RunOff());
}

Routine AnimalBehaviour::RunOff() {
    isRunningAway = true;
    StepOff();
    // Stops a jump or hop in progress, which would otherwise pull against the run.
    Tweens::KillOf(Object());
    Object().SetParent(nullptr);
    animManager->SetAnimator(animalData->animOverride);
    Animate("animalRun");
    if (runSfx) AudioManager::instance->Play(runSfx);

    const float side = FaceExit();
    const Rect view = Camera::Main()->View();
    const float toEdge = std::abs((side < 0 ? view.min.x : view.max.x) - Object().Position().x);
    // The run lasts one second. With a speed of 5 and the edge 6 cells away it covers 7, one past
    // the edge; with the edge 2 away it covers 5.
    const float distance = std::max(animalData->moveSpeed, toEdge + 1);
    co_await Tweens::MoveX(Object(), side * distance, 1).Relative().SetEase(Ease::Linear);
    OnRun.Raise(animalData->rewardCollectable);
    Object().SetActive(false);
}

float AnimalBehaviour::FaceExit() {
    // At x = 1 it leaves to the left, at 1.5 to the right. Taking the absolute scale first keeps a
    // repeated call from turning it back.
    const float side = Object().Position().x <= 1 ? -1 : 1;
    Object().scale.x = side * std::abs(Object().scale.x);
    return side;
}

void AnimalBehaviour::Animate(const std::string& state) {
    animManager->TurnOn();
    animManager->ChangeAnimatorState(state);
}

void AnimalBehaviour::SetAnimation(const std::string& /*name*/) {
    animManager->ChangeAnimatorState("animalHappy");
}

void DinoBehaviour::OnFirstFrame() {
    animManager->SetAnimator(animalData->animOverride);
    // An egg that is already running away needs its animator for the run, so it is left on.
    if (IsInPlay()) animManager->TurnOff();
}

void DinoBehaviour::IncrementEgg() {
    if (hatchStages.empty()) return;
    // With three stages the calls show 0, 1, 2 and then 2 again: the index keeps counting, but the
    // picture stays at the last.
    spriteRenderer->sprite = hatchStages[std::min(hatchStageIndex++, hatchStages.size() - 1)];
}

}  // namespace Mossgrove
