#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace Engine {

enum class EmitterTrigger { None, ObjectStart, ObjectEnable, ObjectDisable, ObjectDestroy };
DATA_ENUM(EmitterTrigger, None, ObjectStart, ObjectEnable, ObjectDisable, ObjectDestroy)

/// Plays one audio event on request, or by itself at a moment of its object's life.
class SoundEmitter : public Component {
public:
    std::string event;
    EmitterTrigger playTrigger = EmitterTrigger::None, stopTrigger = EmitterTrigger::None;
    bool triggerOnce = false, allowFadeOut = true;
    DATA_FIELDS(SoundEmitter, (Component), event, playTrigger, stopTrigger, triggerOnce, allowFadeOut)

    /// Does nothing while it is playing already.
    void Play();
    void Stop();
    bool IsPlaying() const { return instance.IsPlaying(); }
    const SoundInstance& Instance() const { return instance; }

protected:
    void OnFirstFrame() override { Trigger(EmitterTrigger::ObjectStart); }
    void OnEnable() override { Trigger(EmitterTrigger::ObjectEnable); }
    void OnDisable() override { Trigger(EmitterTrigger::ObjectDisable); }
    void OnDestroy() override { Trigger(EmitterTrigger::ObjectDestroy); }

private:
    void Trigger(EmitterTrigger moment);
    SoundInstance instance;
};

}  // namespace Engine
