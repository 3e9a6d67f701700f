#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/CameraView.h"

namespace ws::gfx {

/// Viewport conventions of the renderer on top of the camera model (CameraModel gives
/// the view and projection matrices and the frustum): viewports count from the top-left.
namespace projection {

/// A camera viewport in frame pixels, as OpenGL counts them (x, y from the bottom-left),
/// at least one pixel wide and high.
struct PixelRect {
    int x = 0, y = 0, w = 1, h = 1;
    /// Width / height: the aspect the camera draws with.
    float aspect() const { return static_cast<float>(w) / static_cast<float>(h); }
};
/// Where `viewport` (fractions from the top-left) lies in a frame of `frame` pixels.
PixelRect viewportPixels(const RectF& viewport, glm::ivec2 frame);

/// A world point's place in the viewport as fractions: (0, 0) top-left, (1, 1)
/// bottom-right; z is the distance ahead of the camera in metres (negative: behind).
glm::vec3 worldToViewport(const CameraView& camera, float aspect, const glm::vec3& world);
/// The ray through a viewport point (fractions as above): origin on the near plane and a
/// unit direction.
void viewportRay(const CameraView& camera, float aspect, glm::vec2 point, glm::vec3& origin, glm::vec3& direction);

}  // namespace projection
}  // namespace ws::gfx
