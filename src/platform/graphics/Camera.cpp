/*
 * Turns a camera's pose, lens and viewport into the model behind its matrices and frustum, and
 * maps points between viewport and world. Nothing is cached here: each call reads the transform
 * and public fields again, so edits show at once. The main camera is likewise searched for on
 * every call.
 */
#include "platform/graphics/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"

namespace ws {

float Camera::aspect() const {
    const Vec2 screen = Canvas::screenSize();
    const float w = screen.x * viewport.z, h = screen.y * viewport.w;
    return h > 0.f ? w / h : 1.f;
}

CameraModel Camera::model() const {
    CameraModel m;
    const Transform& t = transform();
    m.position = t.position();
    m.rotation = t.rotation();
    m.fovDegrees = fieldOfView;
    m.nearPlane = nearClip;
    m.farPlane = std::max(farClip, nearClip + 0.01f);
    return m;
}

Ray Camera::viewportPointToRay(const Vec2& vp) const {
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // Maps 0..1 to -1..1 on a plane one unit ahead: at 60 degrees, vp.y = 1 gives tan 30, about
    // 0.577.
    const Vec3 local{(vp.x * 2.f - 1.f) * tanHalf * aspect(), (vp.y * 2.f - 1.f) * tanHalf, 1.f};
    const Transform& t = transform();
    return {t.position(), glm::normalize(t.rotation() * local)};
}

Vec3 Camera::worldToViewportPoint(const Vec3& world) const {
    const Vec4 clip = viewProjection() * Vec4(world, 1.f);
    const Vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
    // Dividing by a near-zero w would blow up, so x and y fall back to the centre; z still tells
    // front from behind.
    if (std::abs(clip.w) < 1e-9f) return {0.5f, 0.5f, local.z};
    return {(clip.x / clip.w) * 0.5f + 0.5f, (clip.y / clip.w) * 0.5f + 0.5f, local.z};
}

bool Camera::sees(const Bounds& b, int layer) const {
    // `layer` must be 0..31 for the shift to be defined.
    if (!isActiveAndEnabled() || (cullingMask & (1u << layer)) == 0) return false;
    return frustum().intersectsBox(b);
}

Camera* Camera::main() {
    World* w = World::current();
    if (w == nullptr || w->scene() == nullptr) return nullptr;
    Camera* first = nullptr;
    for (Camera* c : w->scene()->registry().all<Camera>()) {
        if (c->removing() || !c->gameObject().activeInHierarchy() || !c->enabled()) continue;
        if (c->compareTag("MainCamera")) return c;
        if (first == nullptr) first = c;
    }
    return first;
}

}  // namespace ws
