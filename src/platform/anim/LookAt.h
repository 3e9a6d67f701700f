#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ws::anim {

/// The world-space turn that points a head (or any part) at `target`: `facing` is the unit
/// direction the part looks along now (as animated), `origin` where it looks from. The
/// turn goes at most `maxDegrees` away from the animated facing (a head turns so far and no
/// further toward a point behind it) and is blended by `weight` in [0, 1]. A target on
/// the origin or not finite, or a weight of 0, gives identity. Straight behind, the turn goes about `up`.
glm::quat lookAtTurn(const glm::vec3& origin, const glm::vec3& facing, const glm::vec3& target, float maxDegrees,
                     float weight, const glm::vec3& up = glm::vec3(0.f, 1.f, 0.f));

}  // namespace ws::anim
