#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/CameraView.h"

namespace ws::gfx {

/// View and projection matrices of our left-handed world (Y up, +Z forward, +X right).
///
/// The view matrix takes world points into camera space, which keeps the same axes: +Z
/// straight ahead, +X right, +Y up. The projection then maps camera +Z into the screen and
/// camera depth [near, far] to OpenGL's clip z in [-w, w]; since camera space and OpenGL's
/// normalised device space are both left-handed, no axis is mirrored on the way. Front
/// faces are the ones whose corners run clockwise on screen (see MeshData).
namespace projection {

/// World-to-camera matrix of a camera at `position` turned by `rotation`.
glm::mat4 view(const glm::vec3& position, const glm::quat& rotation);
/// Camera-to-clip matrix for a viewport of width / height `aspect`.
glm::mat4 projection(const CameraView& camera, float aspect);
/// projection * view.
glm::mat4 viewProjection(const CameraView& camera, float aspect);

/// A world point's place in the viewport as fractions: (0, 0) top-left, (1, 1)
/// bottom-right; z is the distance ahead of the camera in metres (negative: behind).
glm::vec3 worldToViewport(const CameraView& camera, float aspect, const glm::vec3& world);
/// The ray through a viewport point (fractions as above): origin on the near plane and a
/// unit direction.
void viewportRay(const CameraView& camera, float aspect, glm::vec2 point, glm::vec3& origin,
                 glm::vec3& direction);

}  // namespace projection
}  // namespace ws::gfx
