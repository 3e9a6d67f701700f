/*
 * Translates scene cameras and render settings into the plain structures the renderer takes.
 * sceneCameras() picks the active cameras, sorts them and passes each to cameraView() with its
 * place in the order; environmentOf() does the same job for light, fog and sky. Nothing is stored
 * between calls.
 */
#include "platform/render/scene/SceneViews.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/RenderSettings.h"

namespace ws {

namespace {
gfx::ClearMode clearMode(CameraClear c) {
    switch (c) {
        case CameraClear::Sky:
            return gfx::ClearMode::Sky;
        case CameraClear::SolidColor:
            return gfx::ClearMode::SolidColor;
        case CameraClear::DepthOnly:
            return gfx::ClearMode::DepthOnly;
        case CameraClear::Nothing:
            return gfx::ClearMode::Nothing;
    }
    // Reached only by a value outside the cases above.
    return gfx::ClearMode::Sky;
}
}  // namespace

gfx::CameraView cameraView(const Camera& camera, int order) {
    gfx::CameraView v;
    static_cast<CameraModel&>(v) = camera.model();  // the one headless visibility uses too
    const Vec4& vp = camera.viewport;
    // A strip at the bottom with y 0 and height 0.25 gets a top edge of 1 - 0 - 0.25 = 0.75.
    v.viewport = {vp.x, 1.f - vp.y - vp.w, vp.z, vp.w};
    const Vec4& da = camera.drawArea;
    v.drawArea = {da.x, 1.f - da.y - da.w, da.z, da.w};
    v.depth = order;
    v.clear = clearMode(camera.clear);
    v.clearColor = camera.backgroundColor;
    v.layerMask = camera.cullingMask;
    return v;
}

std::vector<gfx::CameraView> sceneCameras(const Scene& scene) {
    std::vector<const Camera*> cams;
    for (const Camera* c : scene.registry().all<Camera>())
        if (c->isActiveAndEnabled()) cams.push_back(c);
    // The sort must be stable so that equal depths keep their registry order. Depths 5, -1, 5
    // become orders 1, 0, 2.
    std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    std::vector<gfx::CameraView> views;
    views.reserve(cams.size());
    for (size_t i = 0; i < cams.size(); ++i) views.push_back(cameraView(*cams[i], int(i)));
    return views;
}

gfx::Environment environmentOf(const RenderSettings& s) {
    gfx::Environment e;
    const float len = glm::length(s.sunDirection);
    // A direction of almost no length can't be normalised; the environment then keeps its default
    // sun direction.
    if (len > 1e-6f) e.sunDirection = -s.sunDirection / len;  // towards the sun
    e.sunColor = s.sunColor;
    e.ambientSky = s.ambient;
    // Light bounced off the ground is dimmer and warmer than the sky's.
    e.ambientGround = Vec4(Vec3(s.ambient) * Vec3(0.68f, 0.62f, 0.55f), 1.f);
    e.fogEnabled = s.fog;
    e.fogColor = s.fogColor;
    e.fogDensity = s.fogDensity;
    e.skyTop = s.skyTop;
    e.skyHorizon = s.skyHorizon;
    const Vec3 earth{0.42f, 0.4f, 0.36f};
    // Starts from the fog colour when fog is on, then takes 45% earth: a red of 0.8 becomes 0.8 *
    // 0.55 + 0.42 * 0.45 = 0.629.
    e.skyGround = Vec4(glm::mix(Vec3(s.fog ? s.fogColor : s.skyHorizon), earth, 0.45f), 1.f);
    return e;
}

}  // namespace ws
