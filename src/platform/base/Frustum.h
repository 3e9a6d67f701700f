#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/base/Bounds.h"

namespace ws {

/// The six planes of a camera's view volume. Pure arithmetic, so headless visibility
/// and the renderer's culling ask the same questions of the same planes.
class Frustum {
  public:
    /// Planes of the clip matrix `viewProjection` (OpenGL clip space, z in -w..w), as
    /// CameraModel::viewProjection gives it.
    static Frustum fromMatrix(const glm::mat4& viewProjection);

    /// False only when the box lies wholly outside one plane; an empty box is never inside.
    bool intersectsBox(const Bounds& box) const;
    /// False only when the sphere lies wholly outside one plane.
    bool intersectsSphere(const glm::vec3& center, float radius) const;
    /// True when the point is inside or on every plane.
    bool contains(const glm::vec3& p) const;

  private:
    glm::vec4 planes_[6];  // xyz inward unit normal, w offset: dot(n, p) + w >= 0 inside
};

}  // namespace ws
