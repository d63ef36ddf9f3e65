/*
 * Fills the vertex, texture coordinate and index arrays of meshes made of quads.
 * CreateEmptyMeshArray sets the size, and both CreateTileMesh and AddToMeshArray then write
 * through WriteQuad, which never grows the arrays. Rotated quads take their turn from a table of
 * whole degrees that is built once.
 */
#include "services/grids/mesh_utils.h"

namespace Mossgrove::MeshUtils {
namespace {

constexpr int fullTurn = 360;
constexpr size_t cornersOfQuad = 4, indicesOfQuad = 6;

/// `triangles` counts from the quad's own first corner.
void WriteQuad(Mesh& mesh, int index, const std::array<Vec2, cornersOfQuad>& corners,
               const std::array<Vec2, cornersOfQuad>& uvs, const std::array<int, indicesOfQuad>& triangles) {
    // Quad 2 fills vertices 8 to 11 and indices 12 to 17, and its triangle entry 3 becomes 11. An
    // index beyond the mesh's room makes at() throw.
    const auto quad = static_cast<size_t>(index);
    const size_t firstCorner = cornersOfQuad * quad;
    for (size_t i = 0; i < cornersOfQuad; ++i) {
        mesh.vertices.at(firstCorner + i) = {corners[i], 0};
        mesh.uvs.at(firstCorner + i) = uvs[i];
    }
    for (size_t i = 0; i < indicesOfQuad; ++i)
        mesh.triangles.at(indicesOfQuad * quad + i) = static_cast<int>(firstCorner) + triangles[i];
}

}  // namespace

Mesh CreateEmptyMeshArray(int columns, int rows) {
    const auto quads = static_cast<size_t>(columns) * static_cast<size_t>(rows);
    return {std::vector(cornersOfQuad * quads, Vec3{0}), std::vector(cornersOfQuad * quads, Vec2{0}),
            std::vector(indicesOfQuad * quads, 0)};
}

Mesh CreateTileMesh(int quadCount, float tileSize) {
    constexpr std::array<Vec2, cornersOfQuad> unitSquare{Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}};
    // The count is per side: 3 gives 9 quads, 36 vertices and 54 indices.
    Mesh mesh = CreateEmptyMeshArray(quadCount);
    for (int i = 0; i < quadCount; ++i) {
        for (int j = 0; j < quadCount; ++j) {
            auto corners = unitSquare;
            // With a tile size of 2, tile (1, 2) spans (2, 4) to (4, 6).
            for (Vec2& corner : corners) corner = (corner + Vec2(i, j)) * tileSize;
            WriteQuad(mesh, i * quadCount + j, corners, unitSquare, {0, 1, 2, 0, 2, 3});
        }
    }
    return mesh;
}

const std::array<glm::mat2, 360>& CacheQuaternionEuler() {
    static const auto turns = [] {
        std::array<glm::mat2, fullTurn> all{};
        for (size_t i = 0; i < all.size(); ++i) {
            const auto degrees = static_cast<float>(i);
            // The columns of a rotation matrix are the turned x and y axes.
            all[i] = {Rotated(Directions::right, degrees), Rotated(Directions::up, degrees)};
        }
        return all;
    }();
    return turns;
}

const glm::mat2& GetQuaternionEuler(float rotFloat) {
    // Adding a full turn before the second remainder brings negative angles into 0 to 359: -90
    // becomes 270, and 359.6 rounds to 360 and becomes 0.
    const long degrees = (std::lrint(rotFloat) % fullTurn + fullTurn) % fullTurn;
    return CacheQuaternionEuler()[static_cast<size_t>(degrees)];
}

void AddToMeshArray(Mesh& mesh, int index, Vec2 pos, float rot, Vec2 baseSize, Vec2 uv00, Vec2 uv01) {
    const Vec2 half = baseSize / 2.0f;
    // The corners run upper left, lower left, lower right, upper right, and the texture
    // coordinates below must keep that order. The indices wind clockwise, as in CreateTileMesh.
    std::array corners{Vec2{-half.x, half.y}, -half, Vec2{half.x, -half.y}, half};
    for (Vec2& corner : corners) corner = pos + GetQuaternionEuler(rot) * corner;
    WriteQuad(mesh, index, corners, {Vec2{uv00.x, uv01.y}, uv00, Vec2{uv01.x, uv00.y}, uv01},
              {0, 3, 1, 1, 3, 2});
}

}  // namespace Mossgrove::MeshUtils
