#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Engine {

/// Raises bound events at set moments of game time.
class Timeline : public Component {
public:
    struct Cue {
        float at = 0;
        Event<> run;
        DATA_FIELDS(Cue, (), at, run)
    };

    std::vector<Cue> cues;  ///< earliest first
    bool playOnEnable = true;
    DATA_FIELDS(Timeline, (Component), cues, playOnEnable)

    /// From the beginning.
    void Play();
    /// A cue that pauses the timeline holds back the cues after it, even those of the same moment.
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    bool IsPlaying() const { return begun && !paused && nextCue < cues.size(); }

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    float time = 0;
    size_t nextCue = 0;
    bool begun = false, paused = false;
};

}  // namespace Engine
