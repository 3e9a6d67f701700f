#pragma once
// Small builders for physics tests: a world with ground, walls and bodies placed in one line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/TerrainData.h"
#include "support/LogCapture.h"

namespace ws::test {

/// A static body with one collider.
inline ColliderId addStatic(PhysicsWorld& world, const glm::vec3& at, ColliderDesc desc,
                            const glm::quat& rotation = glm::quat(1, 0, 0, 0)) {
    BodyDesc body;
    body.type = BodyType::Static;
    body.position = at;
    body.rotation = rotation;
    return world.addCollider(world.createBody(body), desc);
}

/// A static box centred at `at`.
inline ColliderId addBox(PhysicsWorld& world, const glm::vec3& at, const glm::vec3& half, int layer = 0,
                         bool trigger = false, uint64_t userData = 0) {
    ColliderDesc desc = ColliderDesc::box(half);
    desc.layer = layer;
    desc.trigger = trigger;
    desc.userData = userData;
    return addStatic(world, at, desc);
}

/// Flat ground: a 200 x 1 x 200 box whose top face is y = 0.
inline ColliderId addGround(PhysicsWorld& world) {
    return addBox(world, {0, -0.5f, 0}, {100, 0.5f, 100});
}

/// A dynamic body with one collider.
inline BodyId addDynamic(PhysicsWorld& world, const glm::vec3& at, const ColliderDesc& desc, float mass = 1.0f) {
    BodyDesc body;
    body.type = BodyType::Dynamic;
    body.position = at;
    body.mass = mass;
    BodyId id = world.createBody(body);
    world.addCollider(id, desc);
    return id;
}

inline void stepFor(PhysicsWorld& world, float seconds, float dt) {
    const int steps = int(seconds / dt + 0.5f);
    for (int i = 0; i < steps; ++i) world.step(dt);
}

}  // namespace ws::test
