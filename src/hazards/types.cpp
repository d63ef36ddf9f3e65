/*
 * Enters the hazards' data types and components in the type table.
 */
#include "hazards/types.h"

#include "board/grid/grid_generator.h"
#include "engine/data/type_table.h"
#include "hazards/directional/reforest.h"
#include "hazards/directional/truck_hazard.h"
#include "hazards/hazard_manager.h"
#include "hazards/natural/fire_hazard.h"
#include "hazards/natural/garimpeiro_hazard.h"
#include "hazards/throwers/bad_human.h"
#include "hazards/throwers/generic_explosion_seed.h"

namespace Mossgrove {

// The data types come first, then the components. HazardNaturalBase, HazardAreaBase and
// HazardTowerBase are abstract, so their concrete subclasses are listed instead. A new concrete
// hazard needs its own line to be in the table.
void RegisterHazardsTypes(TypeTable& types) {
    types.Add<DirectionalHazard>();
    types.Add<AreaHazard>();
    types.Add<TowerHazard>();
    types.Add<NaturalHazard>();

    types.Add<HazardManager>();
    types.Add<BlinkingEffect>();
    types.Add<TruckHazard>();
    types.Add<Reforest>();
    types.Add<FireHazard>();
    types.Add<GarimpeiroHazard>();
    types.Add<BadHuman>();
    types.Add<GenericExplosionSeed>();
}

}  // namespace Mossgrove
