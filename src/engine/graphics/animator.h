#pragma once

#include <map>

#include "engine/graphics/graphic.h"

namespace Engine {

struct AnimationClip {
    std::string name;  ///< of the state that plays it
    std::vector<Ref<Sprite>> frames;
    float fps = 6;
    bool loop = true;
    std::string shows;  ///< an object below the animator that is active only while this clip plays
    float seconds = 0;  ///< its length, where the frames do not give it
    DATA_FIELDS(AnimationClip, (), name, frames, fps, loop, shows, seconds)

    float Length() const { return seconds > 0 ? seconds : static_cast<float>(frames.size()) / fps; }
};

/// The named states of an animator, the first of which it starts in. With a `base`, it swaps that set's
/// clips.
class AnimationSet : public Asset {
public:
    Ref<AnimationSet> base;
    std::vector<AnimationClip> clips;
    DATA_FIELDS(AnimationSet, (Asset), base, clips)

    /// Null when there is no such state.
    const AnimationClip* Find(std::string_view state) const;
    std::string FirstState() const;
};

/// Plays clips on the SpriteRenderer or Image of its object. Disabled, it leaves the sprite alone.
class Animator : public Component {
public:
    Ref<AnimationSet> controller;
    float speed = 1;
    DATA_FIELDS(Animator, (Component), controller, speed)

    /// Plays a state from its start; throws when the controller has none of that name.
    void Play(const std::string& newState);
    std::string CurrentState() const;
    /// The length of the current state's clip, 0 without one.
    float CurrentLength() const;

protected:
    void OnUpdate() override;

private:
    const AnimationClip* CurrentClip() const;
    void Show();

    std::string state;
    float time = 0;
    Ref<SceneObject> shown;
};

}  // namespace Engine
