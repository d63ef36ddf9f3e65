/*
 * Supplies what turns a TestBoard into a HazardBoard: hazard kinds, templates and animation clips
 * as overlaid YAML files, and a scene object that manages the hazards. WithHazards adds them to
 * the setup before the TestBoard constructor receives it, so they are in place when the level
 * starts. Tests then reach the assets by name through Data, and the manager through Hazards.
 */
#include "support/test_hazard_board.h"

namespace Testing {
namespace {

// The paths tie these texts together: fire in test/hazards.yaml is loaded as test/hazards/fire,
// and its itsPrefab test/fire is the text under templates/test/fire.yaml. The clip names that the
// truck and the thrower list must also be clips of test/poses.
const ContentFiles::Overlay hazardFiles = {
    {"test/hazards.yaml", R"(
assets:
  fire:
    type: NaturalHazard
    itsPrefab: test/fire
    tileBlocksTypesToChange: [test/kinds/burnt, test/kinds/dug-out]
    willSpread: false
    hazardTheme: sounds/fire
    hazardHitSfx: sounds/fire-hit
  miners: {like: test/hazards/fire, itsPrefab: test/miners, roundsToDamage: 2}
  truck:
    type: DirectionalHazard
    itsPrefab: test/truck
    tileBlocksTypesToChange: [test/kinds/dug-out, test/kinds/grove]
    animationNamesForEachPosition: [right, down, up]
  diagonal-truck: {like: test/hazards/truck, goDiagonal: true}
  reforest:
    type: DirectionalHazard
    itsPrefab: test/reforest
    goodHazard: true
    tileBlocksTypesToChange: [test/kinds/undergrowth]
  bad-seed: {type: AreaHazard, itsPrefab: test/seed, triggerTimer: 3, AreaRange: [3, 3]}
  good-seed: {like: test/hazards/bad-seed, goodHazard: true}
  thrower:
    type: TowerHazard
    itsPrefab: test/walker
    otherHazard: test/hazards/bad-seed
    m_AnimatorOverrideController: test/poses
    walkingAnimClipNames: [stand, right, down, left, up]
    throwingAnimClipNames: [throw-side, throw-down]
  carrier: {like: test/hazards/thrower, otherHazard: test/hazards/miners, throwItself: true}
)"},
    {"test/poses.yaml", R"(
type: AnimationSet
clips: [{name: stand, seconds: 1}, {name: right, seconds: 1}, {name: down, seconds: 1}, {name: left, seconds: 1},
        {name: up, seconds: 1}, {name: throw-side, seconds: 1}, {name: throw-down, seconds: 1}]
)"},
    {"templates/test/fire.yaml", "components: {FireHazard: {naturalHazard: test/hazards/fire}}"},
    {"templates/test/miners.yaml", "components: {GarimpeiroHazard: {}}"},
    {"templates/test/truck.yaml", R"(
components: {SpriteRenderer: {}, Animator: {controller: test/poses}, AnimatorManager: {}, BoxCollider: {size: 0.1},
             TruckHazard: {whatToAffect: [TileBlock]}}
)"},
    {"templates/test/reforest.yaml",
     "components: {BoxCollider: {size: 0.3, isTrigger: true}, Reforest: {canMove: true}}"},
    {"templates/test/seed.yaml", R"(
components: {SpriteRenderer: {}, BoxCollider: {size: 0.1}, TileArea: {}, ParticleEmitter: {sprites: [particles/dust]},
             GenericExplosionSeed: {areaTriggerVFX: .}}
)"},
    {"templates/test/walker.yaml",
     "components: {SpriteRenderer: {}, Animator: {}, AnimatorManager: {}, BadHuman: {}}"},
    {"templates/test/services.yaml", R"(
children:
  - {name: Audio, components: {AudioManager: {banksToLoad: [master], sounds: [sounds/menu, sounds/fire, sounds/fire-hit]}}}
  - {name: Score, tag: ScoreManager, components: {ScoreManager: {stageScoreBoard: test/score}}}
  - {name: Platform, components: {VexloVerdanManager: {}}}
)"},
};

// Ends with a line break, so that a test's own objects can follow as further entries of the list.
constexpr const char* manager = R"(
- name: Hazards
  components:
    HazardManager: {m_GridGenerator: Grid, defaultWarningSFX: sounds/warning, hazardWarningIcons: [Warning]}
  children: [{name: Warning, active: false, components: {Image: {}, BlinkingEffect: {}}}]
)";

}  // namespace

BoardSetup HazardBoard::WithHazards(BoardSetup setup) {
    setup.objects = manager + setup.objects;
    // insert keeps the entries that are already there, so a test can give its own text for one of
    // these paths. That replaces the whole file: a test/hazards.yaml with only a fire in it leaves
    // no miners.
    setup.files.insert(hazardFiles.begin(), hazardFiles.end());
    return setup;
}

}  // namespace Testing
