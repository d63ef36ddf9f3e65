/*
 * Moves the leaf images in to hide a scene change and out again afterwards. closingSince ties the
 * methods together: it holds the real time at which a closing began, is empty otherwise, and tells
 * Cover how long to wait. A new movement first stops the tweens on the leaves, so that two never
 * pull at one leaf.
 */
#include "services/scenes/transitions_leaves.h"

#include "services/audio/audio_manager.h"

namespace Mossgrove {
namespace {

/// The leaves come in fast and settle slowly, so they hide the screen long before they are still.
constexpr double secondsToCover = 0.6;
constexpr float secondsToOpen = 1;

}  // namespace

void TransitionsLeaves::OnCreate() {
    // A second copy removes its whole canvas and leaves the first in charge.
    if (instance) return Object().Parent()->Destroy();
    instance = this;
    Object().Parent()->KeepAcrossScenes();
    // The open positions are read before StartCloseout moves anything, since the layout is the
    // only record of them. Inactive images do not become leaves.
    for (const Ref<Image>& image : Object().GetAllInChildren<Image>())
        if (const SceneObject& leaf = image->Object(); leaf.IsActive())
            _leaves.push_back({image, leaf.Get<UITweenEffects>(), leaf.anchoredPosition});
    StartCloseout();
}

void TransitionsLeaves::ChangeLeaf(const TransitionPreset& preset) {
    Tweens::KillAll();
    for (const Leaf& leaf : _leaves) leaf.image->sprite = preset._leaf;
    CloseInLeaves();
}

void TransitionsLeaves::CloseInLeaves() {
    StopLeaves();
    SetClosing(true);
    for (const Leaf& leaf : _leaves) leaf.effects->MoveAnchorTween(leaf.image->Object());
    if (rustle && AudioManager::instance) AudioManager::instance->Play(rustle);
}

// A closing may have begun while the curtain was still half shut, so it is not simply played backwards.
void TransitionsLeaves::CloseOutLeaves() {
    StopLeaves();
    SetClosing(false);
    for (const Leaf& leaf : _leaves)
        Tweens::AnchorMove(leaf.image->Object(), leaf.openPosition, secondsToOpen)
            .SetEase(Ease::InQuint)
            .RealTime();
}

void TransitionsLeaves::StartCloseout() {
    OpenAtOnce();
    for (const Leaf& leaf : _leaves) leaf.effects->StartMoveAnchorTween(leaf.image->Object());
}

void TransitionsLeaves::OpenAtOnce() {
    StopLeaves();
    SetClosing(false);
    for (const Leaf& leaf : _leaves) leaf.image->Object().anchoredPosition = leaf.openPosition;
}

void TransitionsLeaves::CleanUpTweens() {
    for (const Leaf& leaf : _leaves) Tweens::KillOf(leaf.effects);
}

Routine TransitionsLeaves::Cover() {
    if (!closingSince) CloseInLeaves();
    // Counted from the start of the closing, not from this call: a closing begun at 10.0 covers by
    // 10.6, so a call at 10.4 waits 0.2 seconds. The lambda holds its own copy, so a reopening
    // that empties closingSince does not disturb the wait.
    const double covered = *closingSince + secondsToCover;
    co_await Until([covered] { return Time().RealNow() >= covered; });
}

bool TransitionsLeaves::IsOpen() const {
    // A leaf less than one unit from its place counts as open. With no leaves, closingSince alone
    // decides.
    return !closingSince && std::ranges::all_of(_leaves, [](const Leaf& leaf) {
        return glm::distance(leaf.image->Object().anchoredPosition, leaf.openPosition) < 1;
    });
}

void TransitionsLeaves::StopLeaves() {
    for (const Leaf& leaf : _leaves) Tweens::KillAllOn(leaf.image->Object());
}

void TransitionsLeaves::SetClosing(bool closing) {
    closingSince = closing ? std::optional(Time().RealNow()) : std::nullopt;
    if (shield) shield->SetActive(closing);
}

}  // namespace Mossgrove
