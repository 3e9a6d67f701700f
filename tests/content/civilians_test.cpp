// The city's people: men and women in several looks on named limbs, walking a route on a
// street and switching to the flight's clip when the animal comes near, and
// their limp copy lying down under a blow with every limb in the ragdoll.
#include "content/Civilians.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/anim/scene/AnimationController.h"
#include "platform/anim/scene/AnimationSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/nav/scene/NavSystem.h"
#include "platform/physics/TerrainData.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/PhysicsSystem.h"
#include "platform/physics/scene/Ragdoll.h"
#include "platform/physics/scene/Terrain.h"
#include "rampage/NavMeshMovement.h"
#include "support/HeadlessWorld.h"

namespace {

// The names looked up on each figure; the array's size is also the number of bones expected in the
// ragdoll, so the two checks stay in step when a limb is added.
const char* const kLimbs[] = {"hips",      "spine",   "head",   "arm_l",   "forearm_l", "arm_r",
                              "forearm_r", "thigh_l", "shin_l", "thigh_r", "shin_r"};

ws::Bounds drawn(ws::GameObject& root) {
    ws::Bounds b;
    for (ws::MeshRenderer* r : root.getComponentsInChildren<ws::MeshRenderer>()) b.add(r->worldBounds());
    return b;
}

// Searches at any depth below the root, because a forearm or shin may hang from another limb; null
// when no part has that name.
ws::GameObject* part(ws::GameObject& root, const std::string& name) {
    ws::Transform* t = root.transform().findDescendant(name);
    return t != nullptr ? &t->gameObject() : nullptr;
}

// Folds the renderers' shape hashes in visiting order, so the same shapes in a different order
// give a different value.
uint64_t lookHash(ws::GameObject& root) {
    uint64_t h = 0;
    for (ws::MeshRenderer* r : root.getComponentsInChildren<ws::MeshRenderer>()) h = h * 31 + r->shapesHash();
    return h;
}

TEST(Civilians, MenAndWomenOfHumanSizeInDistinctLooksOnNamedLimbs) {
    HeadlessWorld w;
    std::set<uint64_t> looks;
    for (bool female : {false, true})
        for (int look = 0; look < civilians::kLooks; ++look) {
            // Looks stand 2 m apart along x, with the women in their own row at z = 3.
            ws::GameObject& c =
                civilians::makeCivilian(*w.scene, female, look, {2.f * float(look), 0.f, female ? 3.f : 0.f});
            EXPECT_EQ(c.tag(), female ? "Female" : "Male");
            for (const char* limb : kLimbs) EXPECT_NE(part(c, limb), nullptr) << limb;
            const ws::Bounds b = drawn(c);
            EXPECT_NEAR(b.min.y, 0.f, 0.05f) << "on its feet";
            EXPECT_GT(b.max.y, 1.6f);
            EXPECT_LT(b.max.y, 1.9f);
            looks.insert(lookHash(c));
            auto* walker = c.getComponent<NavMeshMovement>();
            ASSERT_NE(walker, nullptr);
            ws::GameObject* limp = walker->PedsRagdoll.get();
            ASSERT_NE(limp, nullptr);
            // Eleven limbs are named, so the limp copy must have exactly eleven bones.
            EXPECT_EQ(limp->getComponent<ws::Ragdoll>()->bones.size(), std::size(kLimbs));
        }
    // Equal hashes collapse in the set, so one look shared by two figures, even a man and a woman,
    // leaves it short.
    EXPECT_EQ(looks.size(), size_t(2 * civilians::kLooks)) << "every look its own";
}

TEST(Civilians, WalkARouteAndRunWithArmsUpFromTheAnimal) {
    HeadlessWorld w(false);
    // Physics, navigation and animation are all in place before the scene opens, since the walk
    // needs ground, a path and a controller state.
    w.world.addSystem(std::make_unique<ws::PhysicsSystem>());
    w.world.addSystem(std::make_unique<ws::NavSystem>());
    w.world.addSystem(std::make_unique<ws::AnimationSystem>());
    auto s = w.world.makeScene("Street", 0);
    const int n = 81;
    auto& ground = s->createObject("Terrain");
    // 81 samples a side over 80 m put one height every metre. The flat ground runs from x -40 to
    // 40 and z -20 to 60, which contains the whole route up to z = 55.
    ground.addComponent<ws::Terrain>().data = std::make_shared<ws::TerrainData>(
        n, n, glm::vec2(80.f), glm::vec3(-40.f, 0.f, -20.f), std::vector<float>(size_t(n) * n, 0.f));
    ground.addComponent<ws::TerrainCollider>();
    ws::GameObject& animal = s->createObject("Animal");
    animal.setTag("Player");
    // More than 55 m from the woman, so the first seconds show undisturbed walking.
    animal.transform().setPosition({0.f, 0.f, -50.f});
    ws::GameObject& woman = civilians::makeCivilian(*s, true, 2, {9.f, 0.f, 5.f});
    civilians::giveRoute(*s, woman, {{9.f, 0.f, 5.f}, {9.f, 0.f, 30.f}, {9.f, 0.f, 55.f}});
    w.world.openScene(std::move(s));
    auto& walker = *woman.getComponent<NavMeshMovement>();
    // Five seconds at 50 frames a second: going from z = 5 past 15 takes an average above 2 m/s.
    w.frames(5 * 50);
    EXPECT_GT(woman.transform().position().z, 15.f) << "walking its route";
    EXPECT_NEAR(woman.transform().position().x, 9.f, 1.f);
    EXPECT_EQ(woman.getComponent<ws::AnimationController>()->stateName(), "Walk");
    // Three metres ahead of her on the route; 20 frames, or 0.4 s, are allowed for the change of
    // state.
    animal.transform().setPosition(woman.transform().position() + ws::Vec3(0.f, 0.f, 3.f));
    w.frames(20);
    EXPECT_FALSE(walker.increment);
    EXPECT_EQ(woman.getComponent<ws::AnimationController>()->stateName(), "Run");

    // The blow hides the walking figure and puts a limp copy in tempPedsRagdoll, so from here on
    // the pose is read from that copy.
    walker.startragdoll(&animal, 80.f);
    w.frames(3);
    EXPECT_FALSE(woman.activeSelf());
    ws::GameObject* limp = walker.tempPedsRagdoll.get();
    ASSERT_NE(limp, nullptr);
    EXPECT_TRUE(limp->getComponent<ws::Ragdoll>()->isLimp());
    // Two more seconds let the body fall; the height is checked on the spine, as a raised limb
    // says little about lying down.
    w.frames(100);
    EXPECT_LT(part(*limp, "spine")->transform().position().y, 0.6f) << "lying on the street";
}

}  // namespace
