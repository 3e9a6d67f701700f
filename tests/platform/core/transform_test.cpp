/*
 * Pins down the signs of Euler angles, how world poses follow the parent chain, and the one-time
 * change notices given to a TransformObserver. Vectors are compared by component within a
 * tolerance, because rotations bring rounding errors. The watch test depends on its order of
 * calls: a watch that has spoken stays silent until it is rearmed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/HeadlessWorld.h"

namespace {
void expectNear(const ws::Vec3& a, const ws::Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Transform, EulerAnglesFollowTheGameConventionAndRoundTrip) {
    // yaw 90 turns forward (+Z) onto +X; pitch 90 turns forward down onto -Y.
    expectNear(ws::quatFromEuler({0, 90, 0}) * ws::kForward, {1, 0, 0});
    expectNear(ws::quatFromEuler({90, 0, 0}) * ws::kForward, {0, -1, 0});
    expectNear(ws::quatFromEuler({0, 0, 90}) * ws::kRight, {0, 1, 0});
    for (ws::Vec3 e : {ws::Vec3{10, 20, 30}, ws::Vec3{350, 200, 5}, ws::Vec3{45, 0, 0}, ws::Vec3{0, 359, 0}}) {
        // Different Euler angles can describe the same rotation, so the round trip is judged by
        // the angle between the two quaternions, not by comparing e with back.
        const ws::Vec3 back = ws::eulerFromQuat(ws::quatFromEuler(e));
        const ws::Quat q1 = ws::quatFromEuler(e), q2 = ws::quatFromEuler(back);
        EXPECT_LT(ws::angleBetween(q1, q2), 0.01f) << e.x << "," << e.y << "," << e.z;
    }
    expectNear(ws::eulerFromQuat(ws::quatFromEuler({30, 40, 50})), {30, 40, 50}, 1e-3f);
}

TEST(Transform, ChildrenFollowParentsAndReparentingKeepsWorldPose) {
    HeadlessWorld w;
    auto& p = w.scene->createObject("P");
    auto& c = w.scene->createObject("C", &p);
    c.transform().setLocalPosition({0, 0, 2});
    p.transform().setPosition({1, 0, 0});
    p.transform().setEulerAngles({0, 90, 0});
    // Yaw 90 turns the local offset (0, 0, 2) into (2, 0, 0); with the parent at x = 1 that makes
    // 3. Scaling the parent by 2 doubles the offset to 4, hence 5 below.
    expectNear(c.transform().position(), {3, 0, 0});
    expectNear(c.transform().forward(), {1, 0, 0});
    p.transform().setLocalScale({2, 2, 2});
    expectNear(c.transform().position(), {5, 0, 0});
    c.transform().setParent(nullptr);
    expectNear(c.transform().position(), {5, 0, 0});
    c.transform().setParent(&p.transform());
    expectNear(c.transform().position(), {5, 0, 0});
    // Taken back through the parent, x = 5 is 4 from its origin; undoing the turn and the scale of
    // 2 gives the first offset, (0, 0, 2).
    expectNear(p.transform().inverseTransformPoint({5, 0, 0}), c.transform().localPosition());
    p.transform().setParent(&c.transform());  // would make a loop: refused
    EXPECT_EQ(p.transform().parent(), nullptr);
}

TEST(Transform, LookAtPointsForwardAtTheTarget) {
    HeadlessWorld w;
    auto& o = w.scene->createObject("Eye");
    o.transform().setPosition({0, 1, 0});
    o.transform().lookAt(ws::Vec3{10, 1, 10});
    // Eye and target are both at height 1, so the direction is the level (10, 0, 10) and up stays
    // straight.
    expectNear(o.transform().forward(), glm::normalize(ws::Vec3{1, 0, 1}));
    expectNear(o.transform().up(), {0, 1, 0});
}

namespace {
/// Writes down the cookies it is told, as the physics mirror does.
struct Notes : ws::TransformObserver {
    std::vector<uint32_t> told;
    void transformChanged(uint32_t cookie) override { told.push_back(cookie); }
};
}  // namespace

TEST(Transform, AWatchTellsOfEachChangeOnceUntilRearmed) {
    HeadlessWorld w;
    auto& deer = w.scene->createObject("Deer");
    auto& head = w.scene->createObject("Head", &deer);
    Notes notes;
    deer.transform().watch(&notes, 1);
    head.transform().watch(&notes, 2);
    (void)head.transform().position();  // the observer reads where they stand
    using Told = std::vector<uint32_t>;

    deer.transform().setPosition({1, 0, 0});  // a parent's move moves the child too
    EXPECT_EQ(notes.told, (Told{1, 2}));
    deer.transform().setPosition({2, 0, 0});
    head.transform().setLocalPosition({0, 1, 0});
    EXPECT_EQ(notes.told, (Told{1, 2})) << "told once until the observer has read them";

    notes.told.clear();
    deer.transform().rearmWatch();
    head.transform().rearmWatch();
    (void)head.transform().position();
    // Two changes to the head in a row must give one notice, and none for the parent: a child's
    // change does not travel upwards.
    head.setLayer(4);
    head.transform().setLocalPosition({0, 2, 0});
    EXPECT_EQ(notes.told, (Told{2}));
    deer.transform().setLocalEulerAngles({0, 90, 0});
    // The deer's watch was still armed, so it speaks now. The head turns with it but has spoken
    // since its last rearm, so 2 is not repeated.
    EXPECT_EQ(notes.told, (Told{2, 1}));

    notes.told.clear();
    deer.transform().watch(nullptr);
    head.transform().watch(nullptr);
    deer.transform().setPosition({5, 0, 0});
    EXPECT_TRUE(notes.told.empty());
}
