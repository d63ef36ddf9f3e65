#pragma once

#include "progression/achievements/achievement.h"
#include "services/audio/sound.h"
#include "services/ui/ui_tween_effects.h"

namespace Mossgrove {

/// The box that slides in for each new achievement, one after the other, on real time. One that a change of
/// scene cuts short before it is in, or that is still waiting, is shown by the next scene's box.
class AchievementDisplay : public Component {
public:
    Ref<SceneObject> boxUI;  ///< inactive while there is nothing to show
    /// On an object that stays where the box waits; its `posToMove` is where the box is read.
    Ref<UITweenEffects> boxTween;
    Ref<Image> iconUI;
    Ref<Text> textUI, textUIDescription;
    Ref<Sound> fanfare;  ///< optional
    DATA_FIELDS(AchievementDisplay, (Component), boxUI, boxTween, iconUI, textUI, textUIDescription, fanfare)

    /// Starts showing those that are waiting, unless that is under way.
    void DisplayAchievements();
    void SetAchievementUI(const Achievement& achievement) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine DisplaySequence();

    static inline PerLaunch<std::deque<Ref<Achievement>>> achievementsToDisplay;
    RoutineHandle showing;
};

}  // namespace Mossgrove
