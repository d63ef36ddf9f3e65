#pragma once

namespace Mossgrove {

/// The start-up hooks, which run once a launch, before the first scene is loaded.
class BootStrapper {
public:
    static void CreateInputManager();
    static void CreatePreloadLevelHandler();
    /// For a launch that starts past the splash: what the splash would have left behind, with the curtain
    /// open, and the scene's companions.
    static void SkipSplash(int firstScene);
    /// Gives the carrier the first reserve's level, unless it has a level already.
    static void CarryFirstLevel();
};

}  // namespace Mossgrove
