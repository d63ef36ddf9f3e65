/*
 * Gathers the components that an area hazard works with and takes over its data; OnCreate must
 * come before SetHazard, which writes to the sprite renderer found there.
 */
#include "hazards/throwers/hazard_area_base.h"

namespace Mossgrove {

void HazardAreaBase::OnCreate() {
    spriteRenderer = Object().Get<SpriteRenderer>();
    areaDetection = Object().Get<TileArea>();
    // The data may not be assigned yet, in which case the filter is left as it is.
    if (hazardData) areaDetection->SetFilter2D(hazardData->contactFilter2D);
    collider2D = Object().Get<BoxCollider>();
    collider2D->isTrigger = true;
    collider2D->SetEnabled(false);
}

void HazardAreaBase::SetHazard(const Ref<HazardData>& data) {
    spriteRenderer->sprite = data->sprite;
    hazardData = data.As<AreaHazard>();
}

}  // namespace Mossgrove
