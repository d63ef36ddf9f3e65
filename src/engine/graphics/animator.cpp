/*
 * Runs a clock through named clips and puts the matching frame on the object's SpriteGraphic. The
 * Animator stores a state's name, not its clip, and looks it up at each use through the chain of
 * base sets. OnUpdate, and Play while enabled, end in Show, which alone changes the sprite and the
 * shown object.
 */
#include "engine/graphics/animator.h"

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"

namespace Engine {

const AnimationClip* AnimationSet::Find(std::string_view state) const {
    const auto clip = std::ranges::find(clips, state, &AnimationClip::name);
    if (clip != clips.end()) return &*clip;
    return base ? base->Find(state) : nullptr;
}

std::string AnimationSet::FirstState() const {
    // The base names the first state, and Find then prefers this set's own clip for it.
    if (base) return base->FirstState();
    return clips.empty() ? "" : clips.front().name;
}

void Animator::Play(const std::string& newState) {
    if (!controller || !controller->Find(newState))
        throw std::out_of_range(fmt::format("no animation state \"{}\"", newState));
    state = newState;
    time = 0;
    if (IsEnabled()) Show();
}

std::string Animator::CurrentState() const {
    if (!controller) return "";
    return controller->Find(state) ? state : controller->FirstState();
}

const AnimationClip* Animator::CurrentClip() const {
    return controller ? controller->Find(CurrentState()) : nullptr;
}

float Animator::CurrentLength() const { return CurrentClip() ? CurrentClip()->Length() : 0; }

void Animator::OnUpdate() {
    time += Time().Delta() * speed;
    Show();
}

void Animator::Show() {
    const AnimationClip* clip = CurrentClip();
    if (!clip) return;
    if (const Ref<SpriteGraphic> graphic = Object().Get<SpriteGraphic>(); graphic && !clip->frames.empty()) {
        // At 6 frames a second, time 1 gives frame 6: a looping clip of 4 frames shows 6 % 4 = 2,
        // another stays on 3.
        const auto frame = static_cast<size_t>(time * clip->fps);
        graphic->sprite =
            clip->frames[clip->loop ? frame % clip->frames.size() : std::min(frame, clip->frames.size() - 1)];
    }
    const bool showing = !clip->shows.empty() && (clip->loop || time < clip->Length());
    const Ref<SceneObject> due = showing ? Object().Find(clip->shows) : nullptr;
    // An object that stays due is not switched off in between.
    if (shown && shown != due) shown->SetActive(false);
    shown = due;
    if (shown) shown->SetActive(true);
}

}  // namespace Engine
