#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Bounds.h"

namespace ws::gfx {

/// The six planes of a camera's view volume, for deciding what is worth drawing. Works
/// without a GPU, so headless visibility can use the same test as the renderer.
class Frustum {
public:
    /// Planes of the clip matrix `viewProjection` (OpenGL clip space, z in -w..w).
    static Frustum fromMatrix(const glm::mat4& viewProjection);

    /// False only when the sphere lies wholly outside one plane.
    bool intersectsSphere(const glm::vec3& center, float radius) const;
    /// False only when the box lies wholly outside one plane.
    bool intersectsBox(const Bounds& box) const;

private:
    glm::vec4 planes_[6];  // xyz inward normal, w offset: dot(n, p) + w >= 0 inside
};

}  // namespace ws::gfx
