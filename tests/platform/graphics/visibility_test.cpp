/*
 * Checks which mesh renderers VisibilitySystem takes as seen, in a world without a window. The
 * tests add the system, place a camera at the origin that looks along +Z, run frames, and then
 * read isVisible, the system's visibleCount or the calls a SeenCounter received. A change to a
 * camera, object or shape is followed by at least one frame before its effect is checked.
 */
#include <gtest/gtest.h>

#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/VisibilitySystem.h"
#include "support/HeadlessWorld.h"

namespace {
// Counts the visibility calls it receives. It sits beside the renderer on the same object, so its
// counts show that the news reaches the object's other components.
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
    // Clears bit 9 and leaves the other bits set, so layer 9 alone is skipped. The hidden animal
    // stands just 2 to the side of the visible one, which leaves its layer as the reason it is
    // unseen.
    cam.cullingMask = ~(1u << 9);
    w.frames(1);
    EXPECT_TRUE(ahead.getComponent<ws::MeshRenderer>()->isVisible());
    EXPECT_FALSE(behind.getComponent<ws::MeshRenderer>()->isVisible());
    EXPECT_FALSE(farAway.getComponent<ws::MeshRenderer>()->isVisible()) << "beyond the far plane";
    EXPECT_FALSE(hiddenLayer.getComponent<ws::MeshRenderer>()->isVisible());
    EXPECT_EQ(vis.visibleCount(), 1);

    eye.transform().setEulerAngles({0, 180, 0});  // turn round
    w.frames(1);
    // The animal ahead was seen in the first frame and leaves the view now, while the one behind
    // enters it, so each counter goes from 0 to 1.
    EXPECT_EQ(ahead.getComponent<SeenCounter>()->invisible, 1);
    EXPECT_EQ(behind.getComponent<SeenCounter>()->visible, 1);
    cam.setEnabled(false);
    w.frames(1);
    EXPECT_EQ(vis.visibleCount(), 0) << "a disabled camera sees nothing";
    EXPECT_EQ(behind.getComponent<SeenCounter>()->invisible, 1);
}

namespace {
/// A model of several parts under one root, as a copied animal is.
ws::GameObject& herdAnimal(ws::Scene& s, const ws::Vec3& at, int parts) {
    auto& root = s.createObject("Animal");
    root.transform().setPosition(at);
    for (int i = 0; i < parts; ++i) {
        auto& part = s.createObject("Part", &root);
        part.transform().setLocalPosition({float(i) * 4.f, 0, 0});
        part.addComponent<ws::MeshRenderer>().setShapes({ws::box({1, 1, 1}, {0, 0.5f, 0}, {1, 1, 1, 1})});
    }
    return root;
}
// Meant for trees built by herdAnimal, where each child carries a MeshRenderer; i must be below
// the number of parts.
bool partSeen(ws::GameObject& root, size_t i) {
    return root.transform().child(i).gameObject().getComponent<ws::MeshRenderer>()->isVisible();
}
}  // namespace

TEST(Visibility, KeptBoundsFollowAParentsMoveAndShapeChanges) {
    HeadlessWorld w;
    w.world.addSystem(std::make_unique<ws::VisibilitySystem>());
    w.scene->createObject("Eye").addComponent<ws::Camera>();
    ws::GameObject& herd = herdAnimal(*w.scene, {0, 0, -30}, 2);
    auto& part = *herd.transform().child(0).gameObject().getComponent<ws::MeshRenderer>();
    w.frames(1);
    EXPECT_FALSE(part.isVisible());

    herd.transform().setPosition({0, 0, 30});  // only the parent moves
    w.frames(1);
    EXPECT_TRUE(part.isVisible()) << "a parent's move reaches the part's kept box";
    EXPECT_NEAR(part.worldBounds().center().z, 30.f, 1e-4f);

    // The part stands at z = 30, so a box 80 behind its own origin ends up at z = -50.
    part.setShapes({ws::box({1, 1, 1}, {0, 0.5f, -80}, {1, 1, 1, 1})});  // now behind the eye
    w.frames(1);
    EXPECT_FALSE(part.isVisible()) << "new shapes make a new box";

    // A copy of the model starts from its own transform, not from the original's box.
    ws::GameObject& copy = w.scene->instantiate(herd, {0, 0, -30}, ws::Quat(1, 0, 0, 0));
    w.frames(1);
    // Part 1 is asked, not part 0, because part 0 had its box moved back by 80 and is out of view
    // in the original as well.
    EXPECT_FALSE(partSeen(copy, 1));
    EXPECT_TRUE(partSeen(herd, 1));
}

TEST(Visibility, ModelsPartlyInViewShowTheirPartsInViewOnly) {
    HeadlessWorld w;
    auto& vis = w.world.addSystem(std::make_unique<ws::VisibilitySystem>());
    auto& cam = w.scene->createObject("Eye").addComponent<ws::Camera>();
    // Parts 4 m apart along x, from straight ahead out to far off to the side at 10 m.
    ws::GameObject& wide = herdAnimal(*w.scene, {0, 0, 10}, 12);
    ws::GameObject& gone = herdAnimal(*w.scene, {0, 0, -10}, 3);
    w.frames(1);
    EXPECT_TRUE(partSeen(wide, 0));
    EXPECT_FALSE(partSeen(wide, 11)) << "44 m to the side at 10 m ahead";
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(partSeen(gone, i));
    int seen = 0;
    // How many parts fit in the view depends on the camera's angle and shape, so the number is
    // counted from the parts and not written down. The system's own count must match it, with
    // nothing added by the model behind.
    for (size_t i = 0; i < 12; ++i) seen += partSeen(wide, i) ? 1 : 0;
    EXPECT_EQ(vis.visibleCount(), seen);

    // A part on a layer the camera leaves out is unseen, its neighbours are not.
    wide.transform().child(0).gameObject().setLayer(9);
    cam.cullingMask = ~(1u << 9);
    w.frames(1);
    EXPECT_FALSE(partSeen(wide, 0));
    EXPECT_TRUE(partSeen(wide, 1));
}

TEST(Visibility, SwitchedOffRenderersAreNotVisibleAndSaySoOnce) {
    HeadlessWorld w;
    auto& vis = w.world.addSystem(std::make_unique<ws::VisibilitySystem>());
    w.scene->createObject("Eye").addComponent<ws::Camera>();
    ws::GameObject& deer = animal(*w.scene, {0, 0, 30});
    ws::GameObject& herd = herdAnimal(*w.scene, {0, 0, 30}, 3);
    auto& renderer = *deer.getComponent<ws::MeshRenderer>();
    auto& counter = *deer.getComponent<SeenCounter>();
    w.frames(1);
    ASSERT_TRUE(renderer.isVisible());
    // Renderers are counted, not models: one for the deer and three for the herd animal.
    EXPECT_EQ(vis.visibleCount(), 4);

    renderer.setEnabled(false);
    herd.transform().child(1).gameObject().setActive(false);
    // Two frames, so that a call repeated in each frame out of sight would raise the counter to 2.
    w.frames(2);
    EXPECT_FALSE(renderer.isVisible());
    EXPECT_EQ(counter.invisible, 1) << "the rest of the object hears it went out of sight, once";
    EXPECT_FALSE(partSeen(herd, 1));
    EXPECT_TRUE(partSeen(herd, 2));
    // Of the four, the disabled renderer and the part on the inactive object drop out.
    EXPECT_EQ(vis.visibleCount(), 2);

    renderer.setEnabled(true);
    w.frames(1);
    EXPECT_TRUE(renderer.isVisible());
    // Coming back into view counts as a new sighting: one call from the first frame and one from
    // this.
    EXPECT_EQ(counter.visible, 2);
}

TEST(Visibility, AStillSceneKeepsItsAnswersAndSeesEachKindOfChange) {
    HeadlessWorld w;
    auto& vis = w.world.addSystem(std::make_unique<ws::VisibilitySystem>());
    auto& cam = w.scene->createObject("Eye").addComponent<ws::Camera>();
    ws::GameObject& nearby = animal(*w.scene, {0, 0, 30});
    ws::GameObject& distant = animal(*w.scene, {0, 0, 600});
    // Set before the first frame, so the deer at 600 starts out beyond the far plane and the one
    // at 30 within it.
    cam.farClip = 100.f;
    w.frames(3);  // nothing changes after the first of these
    EXPECT_TRUE(nearby.getComponent<ws::MeshRenderer>()->isVisible());
    EXPECT_FALSE(distant.getComponent<ws::MeshRenderer>()->isVisible());
    EXPECT_EQ(vis.visibleCount(), 1) << "the count stands through still frames";
    EXPECT_EQ(nearby.getComponent<SeenCounter>()->visible, 1) << "told once, not every still frame";

    cam.farClip = 1000.f;  // a camera setting, no move
    // No transform has changed, so answers kept from the still frames must be given up because of
    // the camera setting alone.
    w.frames(2);
    EXPECT_TRUE(distant.getComponent<ws::MeshRenderer>()->isVisible());
    EXPECT_EQ(vis.visibleCount(), 2);

    // Just the renderer is removed and its object stays, so the count has to fall from 2 to 1
    // without any object moving or leaving.
    w.world.remove(*nearby.getComponent<ws::MeshRenderer>());  // gone, not moved
    w.frames(2);
    EXPECT_EQ(vis.visibleCount(), 1);

    ws::GameObject& late = animal(*w.scene, {0, 0, 40});  // joins a still scene
    w.frames(2);
    EXPECT_TRUE(late.getComponent<ws::MeshRenderer>()->isVisible());
    EXPECT_EQ(vis.visibleCount(), 2);

    // The deer stands at z = 40, so the new box lies at z = -60.
    late.getComponent<ws::MeshRenderer>()->setShapes({ws::box({1, 1, 1}, {0, 0.5f, -100}, {1, 1, 1, 1})});
    w.frames(2);
    EXPECT_FALSE(late.getComponent<ws::MeshRenderer>()->isVisible()) << "reshaped behind the eye";
    EXPECT_EQ(late.getComponent<SeenCounter>()->invisible, 1);
}
