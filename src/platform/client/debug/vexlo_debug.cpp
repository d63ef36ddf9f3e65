/*
 * Loads the override file when the component is created. With no folder, no file or a text that
 * Parse refuses, the overrides stay empty and lists pass through with their records unchanged.
 */
#include "platform/client/debug/vexlo_debug.h"

#include "engine/core/log.h"
#include "engine/system/system.h"
#include "platform/client/utils/text_file.h"

namespace VexloServices {

void VexloDebug::OnCreate() {
    const std::filesystem::path& folder = Engine::System().DataFolder();
    if (folder.empty()) return;
    try {
        if (const auto text = VexloUtils::ReadTextFile(folder / "Vexlo" / "vexlo-assets-override.json"))
            assetOverride = AssetOverride::Parse(*text);
    } catch (const std::runtime_error& error) {
        Engine::Log::Error("VexloDebug- The override file is skipped: {}", error.what());
    }
}

}  // namespace VexloServices
