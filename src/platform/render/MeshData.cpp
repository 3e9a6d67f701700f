/*
 * Folds a mesh's positions into a box and checks that its arrays fit together, without changing
 * the mesh.
 */
#include "platform/render/MeshData.h"

namespace ws::gfx {

Bounds MeshData::bounds() const {
    Bounds b;
    for (const glm::vec3& p : positions) b.add(p);
    return b;
}

bool MeshData::isValid() const {
    const size_t n = positions.size();
    if (normals.size() != n) return false;
    if (!colors.empty() && colors.size() != n) return false;
    if (!uvs.empty() && uvs.size() != n) return false;
    if (indices.size() % 3 != 0) return false;
    // With no vertices n is 0, so a single index of whatever value fails, while a wholly empty
    // mesh passes.
    for (uint32_t i : indices)
        if (i >= n) return false;
    return true;
}

}  // namespace ws::gfx
