#pragma once

#include "services/audio/sound.h"
#include "services/scenes/transition_preset.h"
#include "services/ui/ui_tween_effects.h"

namespace Mossgrove {

/// The curtain of leaves, which lasts for the launch with its parent canvas. Each image below it is a leaf,
/// laid out where it rests while the curtain is open; its UITweenEffects says where it closes to.
class TransitionsLeaves : public Component {
public:
    Ref<SceneObject> shield;  ///< keeps every tap from the scene while the curtain is closing; optional
    Ref<Sound> rustle;        ///< optional
    DATA_FIELDS(TransitionsLeaves, (Component), shield, rustle)

    static inline Ref<TransitionsLeaves> instance;
    static Ref<TransitionsLeaves> Instance() { return instance; }

    /// Kills every tween of the game, and closes with the preset's leaf.
    void ChangeLeaf(const TransitionPreset& preset);
    void CloseInLeaves();
    /// Opens the curtain from wherever its leaves are.
    void CloseOutLeaves();
    /// Shuts the curtain at once and opens it slowly.
    void StartCloseout();
    void OpenAtOnce();
    void CleanUpTweens();

    /// Closes the curtain unless it is closing already, and waits until it hides the screen.
    Routine Cover();
    bool IsOpen() const;

protected:
    void OnCreate() override;

private:
    struct Leaf {
        Ref<Image> image;
        Ref<UITweenEffects> effects;
        Vec2 openPosition;
    };

    void StopLeaves();
    void SetClosing(bool closing);

    std::vector<Leaf> _leaves;
    std::optional<double> closingSince;
};

}  // namespace Mossgrove
