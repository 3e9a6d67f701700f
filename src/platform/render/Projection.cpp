#include "platform/render/Projection.h"

#include <glm/gtc/matrix_transform.hpp>

namespace ws::gfx::projection {

glm::mat4 view(const glm::vec3& position, const glm::quat& rotation) {
    // Inverse of the camera's world pose (translate * rotate).
    const glm::mat4 inverseRotation = glm::mat4_cast(glm::conjugate(glm::normalize(rotation)));
    return glm::translate(inverseRotation, -position);
}

glm::mat4 projection(const CameraView& camera, float aspect) {
    const float n = camera.nearPlane, f = camera.farPlane;
    if (camera.orthographic) {
        const float h = camera.orthoHalfHeight, w = h * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, n, f);
    }
    return glm::perspectiveLH_NO(glm::radians(camera.fovDegrees), aspect, n, f);
}

glm::mat4 viewProjection(const CameraView& camera, float aspect) {
    return projection(camera, aspect) * view(camera.position, camera.rotation);
}

glm::vec3 worldToViewport(const CameraView& camera, float aspect, const glm::vec3& world) {
    const glm::vec4 eye = view(camera.position, camera.rotation) * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projection(camera, aspect) * eye;
    const float w = std::abs(clip.w) > 1e-9f ? clip.w : 1e-9f;
    return {clip.x / w * 0.5f + 0.5f, 0.5f - clip.y / w * 0.5f, eye.z};
}

void viewportRay(const CameraView& camera, float aspect, glm::vec2 point, glm::vec3& origin,
                 glm::vec3& direction) {
    const glm::mat4 inv = glm::inverse(viewProjection(camera, aspect));
    const glm::vec2 ndc(point.x * 2.0f - 1.0f, 1.0f - point.y * 2.0f);
    glm::vec4 nearPoint = inv * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inv * glm::vec4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    origin = glm::vec3(nearPoint);
    direction = glm::normalize(glm::vec3(farPoint - nearPoint));
}

}  // namespace ws::gfx::projection
