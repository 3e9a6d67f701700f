// Ray casts: first hit, all hits in order, layer masks, triggers, compound children.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestWorld.h"
#include "platform/physics/TriangleMesh.h"

namespace ws {
namespace {

using test::addBox;
using test::addGround;

// The default ray for most casts here runs from the origin along +X. Boxes are centred on that
// axis with half extent 0.5, so the face a ray meets lies half a metre before the centre: a box at
// x = 10 is hit at distance 9.5.
constexpr glm::vec3 kOrigin{0.0f, 0.0f, 0.0f};
constexpr glm::vec3 kAlongX{1.0f, 0.0f, 0.0f};

TEST(Raycast, FirstHitIsNearestAndAllHitsComeNearToFar) {
    PhysicsWorld world;
    // Created out of order so the order of the answer cannot come from creation.
    ColliderId far = addBox(world, {30, 0, 0}, glm::vec3(0.5f), 0, false, 30);
    ColliderId near = addBox(world, {10, 0, 0}, glm::vec3(0.5f), 0, false, 10);
    ColliderId middle = addBox(world, {20, 0, 0}, glm::vec3(0.5f), 0, false, 20);
    addBox(world, {50, 0, 0}, glm::vec3(0.5f));  // beyond the ray

    // The length is in metres whatever the size of the direction. With a direction seven units
    // long the distance must still read 9.5, not 9.5 / 7.
    auto hit = world.raycast(kOrigin, kAlongX * 7.0f, 40.0f);  // direction need not be unit
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, near);
    EXPECT_EQ(hit->userData, 10u);
    EXPECT_EQ(hit->body, world.colliderBody(near));
    EXPECT_NEAR(hit->distance, 9.5f, 1e-4f);
    EXPECT_NEAR(hit->point.x, 9.5f, 1e-4f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);

    std::vector<RaycastHit> hits;
    // The same vector goes into the next call below, which must replace its contents: after three
    // hits here, the 15 m ray has to leave a size of 1, not 4.
    world.raycastAll(kOrigin, kAlongX, 40.0f, hits);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[1].collider, middle);
    EXPECT_EQ(hits[2].collider, far);
    EXPECT_NEAR(hits[1].distance, 19.5f, 1e-4f);
    EXPECT_NEAR(hits[2].distance, 29.5f, 1e-4f);

    // A short ray stops short.
    world.raycastAll(kOrigin, kAlongX, 15.0f, hits);
    EXPECT_EQ(hits.size(), 1u);
    // The near face is at 9.5, so a ray of 9.4 ends just before it.
    EXPECT_FALSE(world.raycast(kOrigin, kAlongX, 9.4f));
}

TEST(Raycast, LayerMasksDecideWhatIsSeen) {
    // The aiming and bullet rays of the game use this mask: all layers but 2, 4, 26, 27, 29.
    const uint32_t gameMask = uint32_t(-738197525);
    struct Case {
        int layer;
        uint32_t mask;
        bool seen;
    };
    // The rows pair a box's layer with the bits set in the mask. Layer 31 checks the topmost bit
    // of the 32. Layer 28 lies between the cleared bits 27 and 29, so it shows that a neighbouring
    // bit does not hide it.
    const Case cases[] = {
        {0, kDefaultRaycastLayers, true},
        {kIgnoreRaycastLayer, kDefaultRaycastLayers, false},
        {kIgnoreRaycastLayer, kAllLayers, true},
        {5, layerBit(5), true},
        {0, layerBit(5), false},
        {31, kDefaultRaycastLayers, true},
        {4, gameMask, false},
        {26, gameMask, false},
        {29, gameMask, false},
        {28, gameMask, true},
    };
    for (const Case& c : cases) {
        // A new world for each row keeps the box of an earlier row, with its own layer, out of the
        // ray's way.
        PhysicsWorld world;
        addBox(world, {10, 0, 0}, glm::vec3(0.5f), c.layer);
        QueryFilter filter;
        filter.layerMask = c.mask;
        EXPECT_EQ(bool(world.raycast(kOrigin, kAlongX, 100.0f, filter)), c.seen)
            << "layer " << c.layer << " mask " << std::hex << c.mask;
        std::vector<RaycastHit> hits;
        // The all-hits query takes the same filter, so both queries must agree on each row.
        world.raycastAll(kOrigin, kAlongX, 100.0f, hits, filter);
        EXPECT_EQ(hits.size(), c.seen ? 1u : 0u) << "layer " << c.layer;
    }
}

TEST(Raycast, IgnoreRaycastLayerLetsRaysThroughToWhatIsBehind) {
    PhysicsWorld world;
    ColliderId glass = addBox(world, {10, 0, 0}, glm::vec3(0.5f), kIgnoreRaycastLayer);
    ColliderId wall = addBox(world, {20, 0, 0}, glm::vec3(0.5f));
    auto hit = world.raycast(kOrigin, kAlongX, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, wall);
    QueryFilter everything;
    everything.layerMask = kAllLayers;
    EXPECT_EQ(world.raycast(kOrigin, kAlongX, 100.0f, everything)->collider, glass);
}

TEST(Raycast, TriggersDoNotStopRaysUnlessAsked) {
    PhysicsWorld world;
    ColliderId trigger = addBox(world, {10, 0, 0}, glm::vec3(0.5f), 0, true);
    ColliderId wall = addBox(world, {20, 0, 0}, glm::vec3(0.5f));
    EXPECT_EQ(world.raycast(kOrigin, kAlongX, 100.0f)->collider, wall);
    std::vector<RaycastHit> hits;
    world.raycastAll(kOrigin, kAlongX, 100.0f, hits);
    // Stops the test on a wrong count, since indexing an empty vector below would be undefined.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider, wall);

    QueryFilter withTriggers;
    withTriggers.hitTriggers = true;
    EXPECT_EQ(world.raycast(kOrigin, kAlongX, 100.0f, withTriggers)->collider, trigger);
    world.raycastAll(kOrigin, kAlongX, 100.0f, hits, withTriggers);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, trigger);
    EXPECT_EQ(hits[1].collider, wall);

    // Turning the trigger into a solid collider makes it stop default rays.
    world.setTrigger(trigger, false);
    EXPECT_EQ(world.raycast(kOrigin, kAlongX, 100.0f)->collider, trigger);
}

TEST(Raycast, DisabledRemovedAndDestroyedCollidersAreNotHit) {
    // Has to exist before the call on the dead handle near the end, whose message it is there to
    // catch.
    LogCapture log;
    PhysicsWorld world;
    ColliderId near = addBox(world, {10, 0, 0}, glm::vec3(0.5f));
    ColliderId far = addBox(world, {20, 0, 0}, glm::vec3(0.5f));
    // Disabling can be undone and keeps the handle usable, while removing the collider further
    // down ends the handle for good.
    world.setColliderEnabled(near, false);
    EXPECT_EQ(world.raycast(kOrigin, kAlongX, 100.0f)->collider, far);
    world.setColliderEnabled(near, true);
    EXPECT_EQ(world.raycast(kOrigin, kAlongX, 100.0f)->collider, near);

    world.removeCollider(near);
    EXPECT_FALSE(world.isValid(near));
    EXPECT_EQ(world.raycast(kOrigin, kAlongX, 100.0f)->collider, far);

    // The body is looked up while its collider is still alive. Destroying the body then ends both
    // handles, the body's and the collider's.
    BodyId body = world.colliderBody(far);
    world.destroyBody(body);
    EXPECT_FALSE(world.isValid(body));
    EXPECT_FALSE(world.isValid(far));
    EXPECT_FALSE(world.raycast(kOrigin, kAlongX, 100.0f));
    // A new collider may reuse the slot; the old handle stays dead.
    ColliderId fresh = addBox(world, {20, 0, 0}, glm::vec3(0.5f));
    EXPECT_FALSE(world.isValid(far));
    EXPECT_TRUE(world.isValid(fresh));
    world.setLayer(far, 3);
    EXPECT_TRUE(log.contains("setLayer: no collider"));
}

// No step runs in this test, so rays must find the children of a dynamic body as soon as they are
// added, and must follow a layer change at once.
TEST(Raycast, NamesTheChildColliderOfAMovingBody) {
    PhysicsWorld world;
    BodyDesc desc;
    desc.type = BodyType::Dynamic;
    desc.useGravity = false;
    desc.position = {10, 0, 0};
    BodyId body = world.createBody(desc);
    ColliderDesc left = ColliderDesc::box(glm::vec3(0.5f));
    left.offset = {0, 0, -2};
    left.userData = 1;
    ColliderDesc right = ColliderDesc::sphere(0.5f);
    right.offset = {0, 0, 2};
    right.userData = 2;
    ColliderId a = world.addCollider(body, left);
    ColliderId b = world.addCollider(body, right);

    EXPECT_EQ(world.raycast({0, 0, -2}, kAlongX, 100.0f)->collider, a);
    auto onRight = world.raycast({0, 0, 2}, kAlongX, 100.0f);
    ASSERT_TRUE(onRight);
    EXPECT_EQ(onRight->collider, b);
    EXPECT_EQ(onRight->userData, 2u);
    EXPECT_NEAR(onRight->distance, 9.5f, 1e-3f);

    std::vector<RaycastHit> hits;
    // This ray runs along z through both children, meeting the box near z = -2.5 and the sphere
    // near z = 1.5. One body gives two hits, because hits are counted per collider.
    world.raycastAll({10, 0, -10}, {0, 0, 1}, 100.0f, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, a);
    EXPECT_EQ(hits[1].collider, b);

    // A child on the ignore-raycast layer drops out of default rays; its sibling does not.
    world.setLayer(b, kIgnoreRaycastLayer);
    EXPECT_FALSE(world.raycast({0, 0, 2}, kAlongX, 100.0f));
    EXPECT_EQ(world.raycast({0, 0, -2}, kAlongX, 100.0f)->collider, a);
}

TEST(Raycast, RoundShapesGiveExactPointsAndNormals) {
    PhysicsWorld world;
    test::addStatic(world, {0, 0, 0}, ColliderDesc::sphere(1.0f));
    // Placed 10 m away in z so that rays at the sphere pass it by, and the other way round.
    test::addStatic(world, {0, 0, 10}, ColliderDesc::capsule(0.5f, 2.0f));
    for (float y : {0.0f, 0.5f, 0.9f}) {
        auto hit = world.raycast({-10, y, 0}, kAlongX, 20.0f);
        ASSERT_TRUE(hit);
        // On a unit sphere about the origin the surface point is also its normal, so one value
        // checks both. For y = 0.5, x is -sqrt(0.75), about -0.866, negative because the ray
        // arrives from -X.
        const float x = -std::sqrt(1.0f - y * y);
        EXPECT_NEAR(hit->point.x, x, 1e-3f) << y;
        EXPECT_NEAR(hit->normal.x, x, 1e-3f) << y;
        EXPECT_NEAR(hit->normal.y, y, 1e-3f) << y;
    }
    // Capsule: 0.5 m cylinder half length, so y = 0.75 is on the upper cap.
    auto cap = world.raycast({-10, 0.75f, 10}, kAlongX, 20.0f);
    ASSERT_TRUE(cap);
    // The cap's centre is at y = 0.5 and its radius is 0.5, so the hit at 0.75 gives a normal y of
    // (0.75 - 0.5) / 0.5 = 0.5.
    EXPECT_NEAR(cap->normal.y, 0.5f, 1e-3f);
}

TEST(Raycast, MeshCollidersAreHitOnEitherFaceAndCanBeScaled) {
    PhysicsWorld world;
    auto quad = std::make_shared<TriangleMesh>();
    quad->vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    // Both triangles are wound so that their right-handed normal is +Y. The ray from above
    // therefore meets the front and the one from below meets the back.
    quad->indices = {0, 2, 1, 0, 3, 2};
    test::addStatic(world, {0, 1, 0}, ColliderDesc::triangleMesh(quad));
    ColliderDesc scaled = ColliderDesc::triangleMesh(quad);
    // The scale belongs to this description, not to the shared mesh, so the first collider keeps
    // its reach of 1 m.
    scaled.meshScale = {10, 1, 10};
    ColliderId big = test::addStatic(world, {0, 5, 0}, scaled);

    // Starts between the quads at y = 1 and y = 5, so the large one above cannot be the answer.
    auto down = world.raycast({0.5f, 3, 0.5f}, {0, -1, 0}, 10.0f);
    ASSERT_TRUE(down);
    EXPECT_NEAR(down->point.y, 1.0f, 1e-4f);
    EXPECT_NEAR(down->normal.y, 1.0f, 1e-4f);
    auto up = world.raycast({0.5f, -3, 0.5f}, {0, 1, 0}, 10.0f);
    ASSERT_TRUE(up);
    EXPECT_NEAR(up->normal.y, -1.0f, 1e-4f);  // faces the ray
    // The scaled copy reaches 10 m out.
    auto wide = world.raycast({8, 9, 8}, {0, -1, 0}, 10.0f);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->collider, big);
}

TEST(Raycast, BadRequestsFindNothingAndLongOnesAreCut) {
    LogCapture log;
    PhysicsWorld world;
    addBox(world, {10, 0, 0}, glm::vec3(0.5f));
    EXPECT_FALSE(world.raycast(kOrigin, glm::vec3(0.0f), 100.0f));
    EXPECT_TRUE(log.contains("zero or invalid direction"));
    EXPECT_FALSE(world.raycast(kOrigin, kAlongX, 0.0f));
    EXPECT_FALSE(world.raycast(kOrigin, kAlongX, -5.0f));
    // NaN compares false with every number, so a check for a length of zero or less would not
    // catch it alone.
    EXPECT_FALSE(world.raycast(kOrigin, kAlongX, NAN));
    auto endless = world.raycast(kOrigin, kAlongX, INFINITY);
    ASSERT_TRUE(endless);
    // The tolerance is 0.01 here, wider than the 1e-4 used for the 40 m ray.
    EXPECT_NEAR(endless->distance, 9.5f, 0.01f);
}

TEST(Raycast, SeesBodiesWhereTheyAreAfterStepsAndTeleports) {
    PhysicsWorld world;
    addGround(world);
    BodyId ball = test::addDynamic(world, {0, 10, 0}, ColliderDesc::sphere(0.5f));
    world.setLinearVelocity(ball, {40, 0, 0});
    test::stepFor(world, 0.5f, 0.02f);
    const glm::vec3 p = world.position(ball);
    // At 40 m/s for 0.5 s the ball travels about 20 m, so passing 15 proves that it has left its
    // start. It falls only a little over a metre from y = 10 and is still clear of the ground.
    ASSERT_GT(p.x, 15.0f);
    auto hit = world.raycast({p.x, p.y, p.z - 5}, {0, 0, 1}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, ball);

    // No step follows the teleport. The copy in p still holds the old place, which must now be
    // empty, while the new place must already answer.
    world.setPosition(ball, {-30, 3, 0});
    EXPECT_FALSE(world.raycast({p.x, p.y, p.z - 5}, {0, 0, 1}, 10.0f));
    ASSERT_TRUE(world.raycast({-30, 3, -5}, {0, 0, 1}, 10.0f));
}

}  // namespace
}  // namespace ws
