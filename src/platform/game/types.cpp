/*
 * Adds six component types to the type table and names five of the selection screen's methods as
 * operations. Those names are strings of their own: renaming a method leaves its operation's name
 * alone, while editing the string changes it.
 */
#include "platform/game/types.h"

#include "platform/game/avatar_menu.h"
#include "platform/game/vexlo_avatar_ui.h"
#include "platform/game/vexlo_ui_selection_screen.h"

namespace Mossgrove {

void RegisterPlatformGameTypes(TypeTable& types) {
    types.Add<VexloVerdanManager>();
    types.Add<VexloVerdanAvatarAssets>();
    types.Add<VexloVerdanLegacyRecords>();
    types.Add<VexloAvatarUI>();
    types.Add<VexloAvatarUIGroup>();
    types.Add<VexloUISelectionScreen>()
        .Operation("Open", &VexloUISelectionScreen::Open)
        .Operation("Close", &VexloUISelectionScreen::Close)
        .Operation("StartLogin", &VexloUISelectionScreen::StartLogin)
        .Operation("CancelLogin", &VexloUISelectionScreen::CancelLogin)
        .Operation("SkipVexloLogin", &VexloUISelectionScreen::SkipVexloLogin);
}

}  // namespace Mossgrove
