// The street block's props: each stands where it is put with a collider of its size, the
// dummy has the limbs a ragdoll takes over, and the block gives a ground to stand on and
// fronts closing both sides, drawn by a handful of merged renderers.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/StreetProps.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/scene/Collider.h"
#include "support/HeadlessWorld.h"

namespace {

// The world box around everything the prop draws. The object named "Shadow" is left out so that
// the box measures the prop itself and not the patch drawn for its shadow.
ws::Bounds drawn(ws::GameObject& root) {
    ws::Bounds b;
    for (ws::MeshRenderer* r : root.getComponentsInChildren<ws::MeshRenderer>())
        if (r->gameObject().name() != "Shadow") b.add(r->worldBounds());
    return b;
}

TEST(StreetProps, CarsAreLiftableBoxesOfCarSizeInSixPaints) {
    HeadlessWorld w;
    ws::Scene& scene = *w.scene;
    // Holds one hash of the body's shapes per tint. Equal hashes fall together in the set, so two
    // tints that gave the same body would leave fewer than six.
    std::set<uint64_t> paints;
    for (int tint = 0; tint < 6; ++tint) {
        ws::GameObject& car = street::makeCar(scene, {3.f, 0.f, 2.f * float(tint)}, 90.f, tint);
        EXPECT_EQ(car.transform().position(), ws::Vec3(3.f, 0.f, 2.f * float(tint)));
        auto* box = car.getComponent<ws::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_NEAR(box->size.z, 4.2f, 0.05f);
        EXPECT_NEAR(box->size.y, 1.5f, 0.05f);
        EXPECT_NEAR(box->size.x, 1.9f, 0.05f);
        // A centre at half the height puts the box's underside at the car's own origin: 1.5 high,
        // centred at 0.75, it reaches from 0 to 1.5.
        EXPECT_NEAR(box->center.y, box->size.y * 0.5f, 1e-4f) << "standing on its wheels";
        // Turned a quarter, its length lies along x.
        const ws::Bounds b = drawn(car);
        // The collider's size above is in the car's own axes, with the length on z; the drawn box
        // is in world axes, so after the 90 degree turn the same 4.2 shows up on x.
        EXPECT_NEAR(b.size().x, 4.2f, 0.15f);
        EXPECT_NEAR(b.min.y, 0.f, 0.02f);
        paints.insert(car.transform().find("Car Body")->gameObject().getComponent<ws::MeshRenderer>()->shapesHash());
    }
    EXPECT_EQ(paints.size(), 6u);
}

TEST(StreetProps, WallsAndPolesStandWithCollidersOfTheirSize) {
    HeadlessWorld w;
    ws::Scene& scene = *w.scene;
    for (float length : {2.f, 6.f, 12.f}) {
        ws::GameObject& wall = street::makeWall(scene, {0.f, 0.f, length}, 0.f, length);
        auto* box = wall.getComponent<ws::BoxCollider>();
        ASSERT_NE(box, nullptr);
        // Compared exactly: the length asked for must reach the collider unchanged, while height
        // and thickness stay the same for all three lengths.
        EXPECT_EQ(box->size, ws::Vec3(length, 3.f, 0.4f));
        EXPECT_NEAR(drawn(wall).size().x, length, 0.15f);
        EXPECT_NEAR(drawn(wall).max.y, 3.f, 0.05f);
    }
    ws::GameObject& pole = street::makeLampPole(scene, {5.f, 0.f, 0.f}, 0.f);
    ASSERT_NE(pole.getComponent<ws::CapsuleCollider>(), nullptr);
    EXPECT_NEAR(drawn(pole).max.y, 6.1f, 0.2f);
}

TEST(StreetProps, TheDummyHasEveryLimbARagdollTakesOver) {
    HeadlessWorld w;
    ws::Scene& scene = *w.scene;
    ws::GameObject& dummy = street::makeDummy(scene, {0.f, 0.f, 0.f}, 0.f);
    ASSERT_NE(dummy.getComponent<ws::CapsuleCollider>(), nullptr);
    // Each limb with the object it must hang from. Followed upwards, forearm_l leads through
    // arm_l, spine and hips to the dummy, so a limb moves with the one above it.
    const struct {
        const char *limb, *parent;
    } limbs[] = {{"hips", "Dummy"},      {"spine", "hips"},   {"head", "spine"},      {"arm_l", "spine"},
                 {"forearm_l", "arm_l"}, {"arm_r", "spine"},  {"forearm_r", "arm_r"}, {"thigh_l", "hips"},
                 {"shin_l", "thigh_l"},  {"thigh_r", "hips"}, {"shin_r", "thigh_r"}};
    for (const auto& l : limbs) {
        ws::GameObject* limb = nullptr;
        // Limbs are found through their renderers, so a limb that exists but has no renderer of
        // its own counts as missing.
        for (ws::MeshRenderer* r : dummy.getComponentsInChildren<ws::MeshRenderer>())
            if (r->gameObject().name() == l.limb) limb = &r->gameObject();
        ASSERT_NE(limb, nullptr) << l.limb;
        EXPECT_EQ(limb->transform().parent()->gameObject().name(), l.parent) << l.limb;
        EXPECT_FALSE(limb->getComponent<ws::MeshRenderer>()->shapes().empty()) << l.limb;
    }
    const ws::Bounds b = drawn(dummy);
    EXPECT_NEAR(b.max.y, 1.8f, 0.15f) << "of human size";
    EXPECT_NEAR(b.min.y, 0.f, 0.05f);
}

TEST(StreetProps, TheBlockGivesGroundAndFrontsOnBothSidesInAFewRenderers) {
    HeadlessWorld w;
    ws::Scene& scene = *w.scene;
    // Starting at z -20 and 100 long, the street runs to z 80. The checks below want the drawn
    // block to pass both ends, and to reach beyond 15 on either side.
    street::makeBlock(scene, {0.f, 0.f, -20.f}, 100.f);
    ws::GameObject* block = scene.find("Street Block");
    ASSERT_NE(block, nullptr);
    ws::GameObject* ground = scene.find("Street Block/Street Ground");
    ASSERT_NE(ground, nullptr);
    auto* slab = ground->getComponent<ws::BoxCollider>();
    ASSERT_NE(slab, nullptr);
    // Centre plus half the height is the slab's top face; at 0 it meets the level the props are
    // placed on.
    EXPECT_NEAR(slab->center.y + slab->size.y * 0.5f, 0.f, 1e-4f) << "its top is the street";
    EXPECT_GE(slab->size.z, 100.f);
    const ws::Bounds all = drawn(*block);
    EXPECT_LT(all.min.x, -15.f);
    EXPECT_GT(all.max.x, 15.f);
    EXPECT_LT(all.min.z, -20.f);
    EXPECT_GT(all.max.z, 80.f);
    EXPECT_GT(all.max.y, 10.f) << "buildings, not just a road";
    // Two separate limits: renderers show whether the pieces were merged, shapes whether the
    // merged pieces stay small in total. Merging alone would satisfy the first and not the second.
    size_t renderers = 0, shapes = 0;
    for (ws::MeshRenderer* r : block->getComponentsInChildren<ws::MeshRenderer>()) {
        ++renderers;
        shapes += r->shapes().size();
    }
    EXPECT_LE(renderers, 8u) << "static pieces merged";
    EXPECT_LT(shapes, 4000u);
}

}  // namespace
