/*
 * Derives how a crossing hazard moves and how it is announced from its spawn point. The diagonal
 * flag comes first, then left, right, above, and whatever is left counts as below. ShowWarning
 * combines the icon's place and angle, which have to follow the same order or the arrow would
 * disagree with the path.
 */
#include "board/grid/grid_generator.h"
#include "hazards/directional/hazard_directional_base.h"
#include "hazards/hazard_manager.h"

namespace Mossgrove {

std::vector<Ref<SceneObject>> HazardManager::GetSpawnPoints() const {
    std::vector<Ref<SceneObject>> points = m_GridGenerator->spawnPoints;
    std::ranges::copy(m_GridGenerator->inversedSpawnPoints, std::back_inserter(points));
    return points;
}

// The limit is one and a half board widths plus 2, rounded: width 4 gives 8. In the default
// rounding mode a half goes to the even number, so width 3 gives 6.5 and then 6.
bool HazardManager::WarnsFromTheRight(Vec2 spawn) const {
    return spawn.x >= std::nearbyint(m_GridGenerator->GridWorldSize().x * 1.5f + 2);
}

void HazardManager::SetHazardDirection(HazardDirectionalBase& hazard, Vec2 spawn) const {
    Vec2 direction = Directions::up;
    if (hazard.hazardBaseData->goDiagonal)
        direction = {spawn.x > 0 ? -1 : 1, -1};
    else if (spawn.x <= OffBoard::left)
        direction = Directions::right;
    else if (spawn.x >= m_GridGenerator->GridWorldSize().x * 1.5f)
        direction = Directions::left;
    else if (spawn.y >= OffBoard::Top())
        direction = Directions::down;
    hazard.SetDirection(direction);
    if (direction.x < 0 || direction.y > 0) hazard.Flip();
}

Vec2 HazardManager::GetIconPos(const DirectionalHazard& data, Vec2 spawn) const {
    if (data.goDiagonal) return spawn + Vec2{spawn.x > 0 ? -2.5f : 2.5f, -2.5f};
    if (spawn.x <= OffBoard::left) return spawn + Vec2{5.5f, 0};
    if (WarnsFromTheRight(spawn)) return spawn - Vec2{m_GridGenerator->GridWorldSize().x + 0.5f, 0};
    const float fromAbove = -std::ceil(GridGenerator::heightCeil() * 2.55f);
    // From above, the icon drops by a whole number of units: a height of 4 gives 10.2, so 11. From
    // below, it rises by OffBoard::Top().
    const Vec2 position = spawn + Vec2{0, spawn.y >= OffBoard::Top() ? fromAbove : OffBoard::Top()};
    Log::Info("{}", position);
    return position;
}

float HazardManager::GetIconRot(const DirectionalHazard& data, Vec2 spawn) const {
    if (data.goDiagonal) return spawn.x > 0 ? -135 : -45;
    return GetIconRot(spawn);
}

float HazardManager::GetIconRot(Vec2 spawn) const {
    if (spawn.x <= OffBoard::left) return 0;
    if (WarnsFromTheRight(spawn)) return 180;
    return spawn.y >= OffBoard::Top() ? 270 : 90;
}

void HazardManager::ShowWarning(const DirectionalHazard& data, Vec2 spawn) const {
    const BlinkingEffect& warning = *hazardWarningIcons.at(0);
    warning.SetSign(data.goodHazard);
    SceneObject& icon = warning.Object();
    icon.SetActive(true);
    const Vec2 board = GridGenerator::board->size;
    // Normalising a zero size would divide by zero, so it is passed on unchanged. A board of 3 by
    // 4 gives a scale of 0.6 by 0.8.
    icon.scale = board == Vec2{0} ? board : glm::normalize(board);
    icon.SetPosition(GetIconPos(data, spawn));
    icon.rotation = GetIconRot(data, spawn);
}

}  // namespace Mossgrove
