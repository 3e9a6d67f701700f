/*
 * Gives the physics scene tests a world that already runs a physics system, a helper that puts box
 * colliders into it, and a listener that counts contact and trigger callbacks. A test builds its
 * objects through the inherited scene, advances time with frames, and then reads the counters or
 * casts rays.
 */
#pragma once
#include "platform/physics/scene/CharacterController.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Physics.h"
#include "platform/physics/scene/PhysicsSystem.h"
#include "platform/physics/scene/Rigidbody.h"
#include "platform/physics/scene/Terrain.h"
#include "support/HeadlessWorld.h"

/// A headless world with the physics system installed.
struct PhysicsScene : HeadlessWorld {
    PhysicsScene() { world.addSystem(std::make_unique<ws::PhysicsSystem>()); }

    // The box gets no Rigidbody, so it stays where its transform puts it unless the caller adds
    // one.
    ws::GameObject& box(const char* name, const ws::Vec3& at, const ws::Vec3& size, bool trigger = false) {
        auto& o = scene->createObject(name);
        o.transform().setPosition(at);
        auto& c = o.addComponent<ws::BoxCollider>();
        c.size = size;
        c.isTrigger = trigger;
        return o;
    }
};

/// Counts the contact and trigger notices its object receives.
class Notices : public ws::Component {
    WS_COMPONENT(Notices)
  public:
    int enter = 0, exit = 0, triggerEnter = 0, triggerExit = 0;
    std::string lastOther;
    void onCollisionEnter(const ws::Collision& c) override {
        ++enter;
        lastOther = c.gameObject->name();
    }
    void onCollisionExit(const ws::Collision&) override { ++exit; }
    void onTriggerEnter(ws::Collider& other) override {
        ++triggerEnter;
        lastOther = other.gameObject().name();
    }
    void onTriggerExit(ws::Collider&) override { ++triggerExit; }
};
