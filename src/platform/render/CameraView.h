#pragma once
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/render/RenderTypes.h"

namespace ws::gfx {

/// What a camera paints before drawing its view.
enum class ClearMode : uint8_t {
    Sky,         ///< the environment's sky gradient (and a fresh depth buffer)
    SolidColor,  ///< CameraView::clearColor (and a fresh depth buffer)
    DepthOnly,   ///< keeps the picture, clears depth: a camera drawn over another (rifle model)
    Nothing,     ///< keeps picture and depth
};

/// One camera of a frame. Cameras draw in ascending `depth` into their viewport; each one
/// decides by its own view what is visible (culling and terrain detail are per camera).
///
/// The camera looks along its local +Z with +Y up and +X to the right, like everything in
/// our left-handed world: a point ahead (+Z) is in front of the screen's centre, a point
/// to the camera's +X appears on the right.
struct CameraView {
    glm::vec3 position{0.0f};                    ///< metres, world space
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  ///< world rotation
    float fovDegrees = 60.0f;                    ///< vertical field of view
    float nearPlane = 0.1f;                      ///< metres
    float farPlane = 1000.0f;                    ///< metres
    bool orthographic = false;                   ///< parallel projection (maps, 2D views)
    float orthoHalfHeight = 10.0f;               ///< metres from the centre to the top edge
    /// Part of the frame, as fractions: (0, 0) top-left, (1, 1) the whole frame.
    RectF viewport{0.0f, 0.0f, 1.0f, 1.0f};
    int depth = 0;  ///< draw order: lower first
    ClearMode clear = ClearMode::Sky;
    Color clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    /// Layers this camera sees: bit n set shows draws with layer n.
    uint32_t layerMask = 0xFFFFFFFFu;
    bool fog = true;      ///< applies the environment's fog
    float lodBias = 1.0f; ///< scales terrain detail distances (2 keeps full detail twice as far)
};

}  // namespace ws::gfx
