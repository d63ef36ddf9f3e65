#pragma once

#include "platform/game/vexlo_verdan_manager.h"
#include "services/game.h"

namespace Mossgrove {

/// Hands a scene to the other guide when the player's avatar holds the record that earns her. It stands on
/// the guide's portrait.
class ShowLady : public Component {
public:
    Ref<Sprite> _newLady;
    Ref<SceneObject> _tutorialTimeline, _vexloTutorialTimeline, _tutorialDialog, _vexloTutorialDialog;
    DATA_FIELDS(ShowLady, (Component), _newLady, _tutorialTimeline, _vexloTutorialTimeline, _tutorialDialog,
                _vexloTutorialDialog)

    /// The last record decides.
    void CheckRecords(const VexloVerdanManager::Records& records);

protected:
    void OnFirstFrame() override;
    void OnLateUpdate() override;

private:
    bool _ShowLady = false;
};

}  // namespace Mossgrove
