/*
 * Adds the map, camera, collection and achievement types to the type table, along with the few
 * methods that can be called by a string name.
 */
#include "progression/reserves/map_types.h"

#include "progression/achievements/achievement_display.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/collection/reorganize_inside_grid.h"
#include "progression/reserves/gallery_manager.h"

namespace Mossgrove {

void RegisterMapTypes(TypeTable& types) {
    types.Add<Gallery>();
    types.Add<GalleryManager>()
        .Operation("PurgeSaves", &GalleryManager::PurgeSaves)
        .Operation("PositionGallerySelection", &GalleryManager::PositionGallerySelection);
    types.Add<GallerySelection>();
    types.Add<EmptyGallery>();
    types.Add<Collectable>();

    types.Add<CameraSelection>();
    types.Add<CameraMovement>().Operation("CanMoveBool", &CameraMovement::CanMoveBool);
    types.Add<CameraZoom>();
    types.Add<CameraConfiner>();
    types.Add<BackgroundCameraFollow>();

    types.Add<ReorganizeInsideGrid>();
    types.Add<ScientificProgressManager>();

    types.Add<Achievement>();
    types.Add<AchievementManager>();
    types.Add<AchievementDisplay>();
}

}  // namespace Mossgrove
