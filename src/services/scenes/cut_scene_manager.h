#pragma once

#include "services/game.h"

namespace Mossgrove {

/// Records that the opening story has been seen, after which the menu leads straight to the map.
class CutSceneManager : public Component {
public:
    static constexpr const char* seenKey = "cutscene";
    static constexpr const char* scenePath = "Assets/Scenes/cutscene";

    int tutorialNumber = 0;  ///< what is stored; anything but 0 counts as seen
    DATA_FIELDS(CutSceneManager, (Component), tutorialNumber)

    void SavePref() const { Prefs().Save(seenKey, tutorialNumber); }
    void ValueAdd() {
        Log::Info("saved value");
        ++tutorialNumber;
        SavePref();
    }
    static int LoadInt() { return Prefs().GetInt(seenKey); }
};

}  // namespace Mossgrove
