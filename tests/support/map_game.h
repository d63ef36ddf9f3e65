#pragma once

#include "progression/reserves/gallery_manager.h"
#include "support/playtest.h"
#include "support/test_game.h"

namespace Testing {

using namespace Mossgrove;

/// A game that starts at the menu, for visits to the shipped map.
class MapGame : public TestGame {
public:
    explicit MapGame(ContentFiles::Overlay files = {}, std::filesystem::path platformFile = {})
        : TestGame({.scene = SceneIndex::menu,
                    .files = std::move(files),
                    .platformFile = std::move(platformFile)}) {
        Step();
    }

    static Ref<Gallery> Reserve(int number) {
        return Assets().Load<Gallery>(fmt::format("ReservaGalleries/reserve-{}", number));
    }
    static GalleryManager& Map() { return *Scenes().FindFirst<GalleryManager>(); }

    /// Makes the saves those of a player who has seen the map and unlocked the reserves up to that one.
    static void UnlockUpTo(int last) {
        SaveGame().Save(GalleryManager::firstPlaythroughKey, false);
        for (int number = 1; number <= last; ++number) Prefs().Save(Reserve(number)->ReserveUnlockKey(), 0);
    }

    /// Opens the map, and runs until its buttons and its camera are at rest.
    void OpenMap() {
        play.Open(SceneIndex::map);
        Wait(4);
        play.bot.Dismiss();
    }

    /// The names of the reserves' buttons that a tap would reach now.
    static std::vector<std::string> Reserves() {
        std::vector<std::string> names = Buttons();
        std::erase_if(names, [](const std::string& name) { return !name.starts_with("Reserve"); });
        return names;
    }

    Playtest play{*this};
};

}  // namespace Testing
