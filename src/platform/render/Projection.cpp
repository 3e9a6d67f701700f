/*
 * Converts between world space, viewport fractions counted from the top-left and OpenGL pixels
 * counted from the bottom-left. worldToViewport and viewportRay run opposite ways through one
 * camera's matrices, so their results match only for the same aspect.
 */
#include "platform/render/Projection.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace ws::gfx::projection {

PixelRect viewportPixels(const RectF& vp, glm::ivec2 frame) {
    PixelRect r;
    r.x = static_cast<int>(std::lround(vp.x * frame.x));
    const int top = static_cast<int>(std::lround(vp.y * frame.y));
    r.w = std::max(static_cast<int>(std::lround(vp.w * frame.x)), 1);
    r.h = std::max(static_cast<int>(std::lround(vp.h * frame.y)), 1);
    // Flips the origin: in a frame 720 high, y 0 and h 0.5 give top 0 and h 360, so y is 360, the
    // upper half.
    r.y = frame.y - top - r.h;
    return r;
}

glm::vec3 worldToViewport(const CameraView& camera, float aspect, const glm::vec3& world) {
    const glm::vec4 eye = camera.view() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = camera.projection(aspect) * eye;
    // Keeps the division finite when w is almost zero.
    const float w = std::abs(clip.w) > 1e-9f ? clip.w : 1e-9f;
    return {clip.x / w * 0.5f + 0.5f, 0.5f - clip.y / w * 0.5f, eye.z};
}

void viewportRay(const CameraView& camera, float aspect, glm::vec2 point, glm::vec3& origin, glm::vec3& direction) {
    const glm::mat4 inv = glm::inverse(camera.viewProjection(aspect));
    const glm::vec2 ndc(point.x * 2.0f - 1.0f, 1.0f - point.y * 2.0f);
    glm::vec4 nearPoint = inv * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inv * glm::vec4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    origin = glm::vec3(nearPoint);
    direction = glm::normalize(glm::vec3(farPoint - nearPoint));
}

}  // namespace ws::gfx::projection
