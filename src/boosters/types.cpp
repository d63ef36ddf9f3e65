/*
 * Enters the booster assets and components in the type table, so that data can create them by
 * name. Where a type has methods that bound events may call, each is added as an operation under a
 * string.
 */
#include "boosters/types.h"

#include "boosters/dock/booster_controller.h"
#include "boosters/effects/artistic_events.h"
#include "boosters/effects/healing_map.h"
#include "engine/data/type_table.h"

namespace Mossgrove {

void RegisterBoostersTypes(TypeTable& types) {
    types.Add<WaterCanBooster>();
    types.Add<RainBooster>();
    types.Add<CertificateBooster>();
    types.Add<BoosterContainer>();

    // An operation's string is separate from the method's name in C++, so renaming the method
    // alone leaves the name that data uses unchanged.
    types.Add<BoosterController>()
        .Operation("OnBoosterEnter", &BoosterController::OnBoosterEnter)
        .Operation("OnBoosterExit", &BoosterController::OnBoosterExit);
    types.Add<BoosterButton>();
    types.Add<BoosterDisplay>();

    types.Add<CertificateCinematic>();
    types.Add<RainCinematic>();
    types.Add<WateringCinematic>();

    types.Add<HealingMapDisplay>();
    types.Add<HealingMapGen>();
    types.Add<ArtisticEvents>()
        .Operation("PopRectTransform", &ArtisticEvents::PopRectTransform)
        .Operation("SpawnFadingObject", &ArtisticEvents::SpawnFadingObject)
        .Operation("MoveToCenter", &ArtisticEvents::MoveToCenter)
        .Operation("RewindTweens", &ArtisticEvents::RewindTweens);
}

}  // namespace Mossgrove
