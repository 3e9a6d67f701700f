#pragma once
#include "platform/base/CameraModel.h"
#include "platform/base/Frustum.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"

namespace ws {

/// A ray in world space.
struct Ray {
    Vec3 origin{0.f};
    Vec3 direction{0.f, 0.f, 1.f};
    Vec3 at(float distance) const { return origin + direction * distance; }
};

enum class CameraClear { Sky, SolidColor, DepthOnly, Nothing };

/// A view into the world from its object's pose (looking along +Z). Cameras draw in
/// ascending depth order; a disabled camera draws nothing and sees nothing.
class Camera : public Component {
    WS_COMPONENT(Camera)
  public:
    float fieldOfView = 60.f;  ///< vertical, degrees
    float nearClip = 0.1f;
    float farClip = 1000.f;
    float depth = 0.f;  ///< draw order: higher draws later (on top)
    CameraClear clear = CameraClear::Sky;
    Vec4 backgroundColor{0.2f, 0.3f, 0.4f, 1.f};
    Vec4 viewport{0.f, 0.f, 1.f, 1.f};  ///< x, y, width, height as fractions of the screen
    /// The part of the viewport it paints (x, y, width, height as fractions of the viewport,
    /// from the bottom-left like `viewport`). The projection stays the viewport's; a view
    /// seen through an opening in an opaque overlay paints only the opening.
    Vec4 drawArea{0.f, 0.f, 1.f, 1.f};
    uint32_t cullingMask = 0xFFFFFFFFu;  ///< layers it draws and sees

    /// Width / height of what it draws into.
    float aspect() const;
    /// Its object's pose and this lens as the camera model that headless visibility and
    /// the renderer share (the far plane kept at least 1 cm beyond the near one).
    CameraModel model() const;
    Mat4 view() const { return model().view(); }
    /// Projection into clip space with z in -w..w (the GL convention), +Z into the screen.
    Mat4 projection() const { return model().projection(aspect()); }
    Mat4 viewProjection() const { return model().viewProjection(aspect()); }
    /// What it sees, as the renderer culls it: the frustum test only (the renderer's fog
    /// and detail distances stay the renderer's).
    Frustum frustum() const { return model().frustum(aspect()); }

    /// Ray from the camera through a viewport point (0..1, origin bottom-left).
    Ray viewportPointToRay(const Vec2& viewportPoint) const;
    /// World point to viewport (x, y in 0..1 from bottom-left; z = distance in front).
    Vec3 worldToViewportPoint(const Vec3& world) const;
    bool sees(const Bounds& b, int layer) const;

    /// The enabled camera tagged "MainCamera" (else the first enabled camera), or nullptr.
    static Camera* main();

    /// Files it in the scene's registry, which the systems read every frame.
    void enlist(ComponentRegistry& registry) override { registry.add(*this); }
};

}  // namespace ws
