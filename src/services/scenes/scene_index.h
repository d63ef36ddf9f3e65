#pragma once

/// The game's scenes, each of which is data/scenes/<index>.yaml.
namespace Mossgrove::SceneIndex {

inline constexpr int splash = 0, menu = 1, cutScene = 2, board = 3, map = 4, pause = 5, sampleBrowser = 6,
                     achievements = 9, dialog = 10, memoryGame = 11;

}  // namespace Mossgrove::SceneIndex
