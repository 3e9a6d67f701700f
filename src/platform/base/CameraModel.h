#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/base/Frustum.h"

namespace ws {

/// How a camera sees: its pose and its lens. The scene's cameras (headless visibility)
/// and the renderer's camera views build their matrices and frustums here and nowhere
/// else, so what counts as seen is the same with and without a window.
///
/// The camera looks along its local +Z with +Y up and +X to the right, like everything in
/// our left-handed world. Camera space keeps those axes; the projection maps camera depth
/// [near, far] to OpenGL's clip z in [-w, w]. Both spaces are left-handed, so no axis is
/// mirrored on the way.
struct CameraModel {
    glm::vec3 position{0.0f};                    ///< metres, world space
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  ///< world rotation (need not be unit length)
    float fovDegrees = 60.0f;                    ///< vertical field of view
    float nearPlane = 0.1f;                      ///< metres
    float farPlane = 1000.0f;                    ///< metres, beyond nearPlane
    bool orthographic = false;                   ///< parallel projection (maps, 2D views)
    float orthoHalfHeight = 10.0f;               ///< metres from the centre to the top edge

    /// World-to-camera matrix: the inverse of the camera's pose.
    glm::mat4 view() const;
    /// Camera-to-clip matrix for a picture of width / height `aspect`.
    glm::mat4 projection(float aspect) const;
    /// projection(aspect) * view().
    glm::mat4 viewProjection(float aspect) const;
    /// The view volume for a picture of width / height `aspect`.
    Frustum frustum(float aspect) const;
};

}  // namespace ws
