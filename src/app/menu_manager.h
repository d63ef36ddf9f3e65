/*
 * Asks the shared AudioManager for the menu track when the component is created, so that instance
 * has to exist by then.
 */
#pragma once

#include "board/enum_manager.h"
#include "services/audio/audio_manager.h"

namespace Mossgrove {

/// Starts the menu's music.
class MenuManager : public EnumManager {
public:
    DATA_FIELDS(MenuManager, (EnumManager))

protected:
    void OnCreate() override { AudioManager::instance->Play(AudioManager::menuMusicTag); }
};

}  // namespace Mossgrove
