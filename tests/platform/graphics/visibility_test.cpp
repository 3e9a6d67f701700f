#include <gtest/gtest.h>

#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/VisibilitySystem.h"
#include "support/HeadlessWorld.h"

namespace {
class SeenCounter : public ws::Component {
    WS_COMPONENT(SeenCounter)
  public:
    int visible = 0, invisible = 0;
    void onBecameVisible() override { ++visible; }
    void onBecameInvisible() override { ++invisible; }
};

ws::GameObject& animal(ws::Scene& s, const ws::Vec3& at) {
    auto& o = s.createObject("Deer");
    o.transform().setPosition(at);
    o.addComponent<ws::MeshRenderer>().setShapes({ws::box({1, 1, 2}, {0, 0.5f, 0}, {0.6f, 0.4f, 0.2f, 1})});
    o.addComponent<SeenCounter>();
    return o;
}
}  // namespace

TEST(Visibility, RenderersInAnyEnabledCamerasViewAreVisibleHeadless) {
    HeadlessWorld w;
    auto& vis = w.world.addSystem(std::make_unique<ws::VisibilitySystem>());
    auto& eye = w.scene->createObject("Eye");
    auto& cam = eye.addComponent<ws::Camera>();
    auto& ahead = animal(*w.scene, {0, 0, 30});
    auto& behind = animal(*w.scene, {0, 0, -30});
    auto& farAway = animal(*w.scene, {0, 0, 3000});
    auto& hiddenLayer = animal(*w.scene, {2, 0, 30});
    hiddenLayer.setLayer(9);
    cam.cullingMask = ~(1u << 9);
    w.frames(1);
    EXPECT_TRUE(ahead.getComponent<ws::MeshRenderer>()->isVisible());
    EXPECT_FALSE(behind.getComponent<ws::MeshRenderer>()->isVisible());
    EXPECT_FALSE(farAway.getComponent<ws::MeshRenderer>()->isVisible()) << "beyond the far plane";
    EXPECT_FALSE(hiddenLayer.getComponent<ws::MeshRenderer>()->isVisible());
    EXPECT_EQ(vis.visibleCount(), 1);

    eye.transform().setEulerAngles({0, 180, 0});  // turn round
    w.frames(1);
    EXPECT_EQ(ahead.getComponent<SeenCounter>()->invisible, 1);
    EXPECT_EQ(behind.getComponent<SeenCounter>()->visible, 1);
    cam.setEnabled(false);
    w.frames(1);
    EXPECT_EQ(vis.visibleCount(), 0) << "a disabled camera sees nothing";
    EXPECT_EQ(behind.getComponent<SeenCounter>()->invisible, 1);
}
