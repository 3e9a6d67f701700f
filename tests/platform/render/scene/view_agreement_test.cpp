// What the game counts as seen headless (VisibilitySystem, through the scene camera's
// frustum) and what the renderer keeps after its frustum test are the same question asked
// of the same camera model. Cameras of several aspects and fields of view look at a
// lattice of boxes inside, outside and straddling every plane of their view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/VisibilitySystem.h"
#include "platform/render/Projection.h"
#include "platform/render/scene/SceneViews.h"
#include "platform/ui/Canvas.h"
#include "support/HeadlessWorld.h"

namespace {

struct Lens {
    int width, height;  ///< screen pixels
    float fov, nearClip, farClip;
};

/// Puts the screen size back for the tests that follow.
struct ScreenSize {
    ScreenSize(int w, int h) : before(ws::Canvas::screenSize()) { ws::Canvas::setScreenSize(w, h); }
    ~ScreenSize() { ws::Canvas::setScreenSize(int(before.x), int(before.y)); }
    ws::Vec2 before;
};

bool whollyInside(const ws::Frustum& f, const ws::Bounds& b) {
    for (int i = 0; i < 8; ++i)
        if (!f.contains({(i & 1) ? b.max.x : b.min.x, (i & 2) ? b.max.y : b.min.y, (i & 4) ? b.max.z : b.min.z}))
            return false;
    return true;
}

TEST(ViewAgreement, HeadlessVisibilityAndTheRenderersFrustumSeeTheSameBoxes) {
    const Lens lenses[] = {
        {1280, 720, 60.f, 0.1f, 1000.f},  // the game's window
        {720, 1280, 60.f, 0.1f, 400.f},   // a phone held upright
        {1000, 1000, 90.f, 0.3f, 50.f},   // square and wide
        {2400, 1080, 8.f, 0.1f, 2000.f},  // a zoomed scope on a long phone
        {640, 480, 35.f, 1.f, 120.f},
    };
    for (const Lens& lens : lenses) {
        SCOPED_TRACE(testing::Message() << lens.width << "x" << lens.height << ", " << lens.fov << " degrees");
        const ScreenSize screen(lens.width, lens.height);
        HeadlessWorld w;
        w.world.addSystem(std::make_unique<ws::VisibilitySystem>());
        ws::GameObject& eye = w.scene->createObject("Eye");
        eye.transform().setPosition({3.f, 2.f, -5.f});
        eye.transform().setEulerAngles({12.f, 35.f, 4.f});
        ws::Camera& cam = eye.addComponent<ws::Camera>();
        cam.fieldOfView = lens.fov;
        cam.nearClip = lens.nearClip;
        cam.farClip = lens.farClip;

        // Boxes in the camera's own space, spread over depths from behind the camera to
        // beyond the far plane and sideways from well inside to well past each edge.
        const float aspect = float(lens.width) / float(lens.height);
        const float tanY = std::tan(glm::radians(lens.fov) * 0.5f), tanX = tanY * aspect;
        const float depths[] = {-1.f,
                                lens.nearClip * 0.5f,
                                lens.nearClip,
                                lens.nearClip * 3.f,
                                lens.farClip * 0.3f,
                                lens.farClip * 0.97f,
                                lens.farClip,
                                lens.farClip * 1.05f};
        const float across[] = {-1.3f, -1.02f, -1.f, -0.97f, -0.5f, 0.f, 0.6f, 0.98f, 1.f, 1.04f, 1.4f};
        std::vector<ws::MeshRenderer*> boxes;
        for (float z : depths)
            for (float fx : across)
                for (float fy : across) {
                    const float size = std::max(0.05f, std::abs(z) * 0.02f);
                    const ws::Vec3 local{fx * tanX * z, fy * tanY * z, z};
                    ws::GameObject& o = w.scene->createObject("Box");
                    o.transform().setPosition(eye.transform().position() + eye.transform().rotation() * local);
                    auto& r = o.addComponent<ws::MeshRenderer>();
                    r.setShapes({ws::box(ws::Vec3(size), {}, {1, 1, 1, 1})});
                    boxes.push_back(&r);
                }
        w.frames(1);

        // The renderer's culling frustum, made the way it makes it for this camera.
        const ws::gfx::CameraView view = ws::cameraView(cam, 0);
        const float drawnAspect =
            ws::gfx::projection::viewportPixels(view.viewport, {lens.width, lens.height}).aspect();
        const ws::Frustum drawn = view.frustum(drawnAspect);

        int inside = 0, outside = 0, straddling = 0;
        for (ws::MeshRenderer* r : boxes) {
            const ws::Bounds b = r->worldBounds();
            const bool kept = drawn.intersectsBox(b);
            EXPECT_EQ(r->isVisible(), kept)
                << "box at " << b.center().x << ", " << b.center().y << ", " << b.center().z;
            (whollyInside(drawn, b) ? inside : kept ? straddling : outside) += 1;
        }
        EXPECT_GT(inside, 0);
        EXPECT_GT(outside, 0);
        EXPECT_GT(straddling, 0);
    }
}

}  // namespace
