#pragma once

#include "services/game.h"

/// Builds meshes of quads. Quad n owns four vertices from 4n on and six triangle indices from 6n on.
namespace Mossgrove::MeshUtils {

/// Zeroed room for `columns` by `rows` quads.
Mesh CreateEmptyMeshArray(int columns, int rows);
inline Mesh CreateEmptyMeshArray(int quadCount) { return CreateEmptyMeshArray(quadCount, quadCount); }
/// That many square tiles from the origin, column by column, each with the whole texture.
Mesh CreateTileMesh(int quadCount, float tileSize);

/// The turns by each whole degree, worked out on first use.
const std::array<glm::mat2, 360>& CacheQuaternionEuler();
/// The turn by the nearest whole degree.
const glm::mat2& GetQuaternionEuler(float rotFloat);

/// Writes quad `index`: its centre, turn and full size, and its lower left and upper right texture
/// coordinates.
void AddToMeshArray(Mesh& mesh, int index, Vec2 pos, float rot, Vec2 baseSize, Vec2 uv00, Vec2 uv01);

}  // namespace Mossgrove::MeshUtils
