// The meadow's animals in play: their hit zones animate on their bodies every physics
// step, and the physics world moves them in place (no body is rebuilt) while rays still
// meet each zone where it now is.
#include <gtest/gtest.h>

#include <vector>

#include "MeadowFixture.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Physics.h"
#include "platform/physics/scene/PhysicsSystem.h"

namespace {

struct Zone {
    ws::Ref<ws::SphereCollider> collider;
    ws::Vec3 onBody;  // where it sat relative to its animal when the count started
};

ws::Vec3 relativeToBody(const ws::Collider& c) {
    const ws::Transform& root = c.transform().root();
    return root.inverseTransformPoint(c.transform().position());
}

TEST_F(MeadowFixture, AnimalsMovingInPlayRebuildNoBodyAndTheirZonesAreHitWhereTheyAre) {
    open();
    frames(25);  // everything has joined the physics world
    ws::PhysicsWorld& physics = ws::PhysicsSystem::get()->physicsWorld();
    const ws::PhysicsStats start = physics.stats();
    std::vector<Zone> heads;
    for (ws::GameObject* o : scene().findAllWithTag("Head"))
        if (auto* c = o->getComponent<ws::SphereCollider>()) heads.push_back({c, relativeToBody(*c)});
    ASSERT_GE(heads.size(), 3u);

    frames(400);
    const ws::PhysicsStats end = physics.stats();
    EXPECT_EQ(end.bodyRebuilds, start.bodyRebuilds);
    EXPECT_GT(end.collidersMovedInPlace, start.collidersMovedInPlace);

    int moved = 0;
    for (const Zone& z : heads) {
        ws::SphereCollider* head = z.collider.get();
        if (head == nullptr || !head->gameObject().activeInHierarchy()) continue;
        if (glm::distance(relativeToBody(*head), z.onBody) > 0.05f) ++moved;
        // Straight down through the zone's centre as it is now: the ray meets it there.
        const ws::Vec3 centre = head->transform().transformPoint(head->center);
        const auto hits =
            ws::Physics::raycastAll(centre + ws::Vec3(0, 4, 0), {0, -1, 0}, 8.f, 1u << SceneLayers::kHitZones);
        const ws::RayHit* met = nullptr;
        for (const ws::RayHit& h : hits)
            if (h.collider == head) met = &h;
        ASSERT_NE(met, nullptr) << head->transform().root().gameObject().name();
        EXPECT_LT(glm::distance(met->point, centre), head->radius * 1.5f + 0.01f);
        EXPECT_NEAR(met->point.x, centre.x, 1e-3f);
        EXPECT_NEAR(met->point.z, centre.z, 1e-3f);
    }
    EXPECT_GT(moved, 0);  // the heads did move on their bodies (grazing, looking round)
}

}  // namespace
