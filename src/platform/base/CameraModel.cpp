/*
 * Builds the view and projection matrices from pose and lens, then multiplies them into the clip
 * matrix from which the frustum's planes are taken.
 */
#include "platform/base/CameraModel.h"

#include <glm/gtc/matrix_transform.hpp>

namespace ws {

glm::mat4 CameraModel::view() const {
    // Inverse of translate * rotate: the rotation's conjugate, then the position undone.
    const glm::mat4 inverseRotation = glm::mat4_cast(glm::conjugate(glm::normalize(rotation)));
    // glm::translate multiplies on the right, so a point is first moved by -position and then
    // rotated.
    return glm::translate(inverseRotation, -position);
}

glm::mat4 CameraModel::projection(float aspect) const {
    const float n = nearPlane, f = farPlane;
    if (orthographic) {
        // The width follows the height: a half height of 10 at aspect 1.6 gives a half width of
        // 16.
        const float h = orthoHalfHeight, w = h * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, n, f);
    }
    return glm::perspectiveLH_NO(glm::radians(fovDegrees), aspect, n, f);
}

glm::mat4 CameraModel::viewProjection(float aspect) const {
    return projection(aspect) * view();
}

Frustum CameraModel::frustum(float aspect) const {
    return Frustum::fromMatrix(viewProjection(aspect));
}

}  // namespace ws
