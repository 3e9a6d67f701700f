#pragma once
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/System.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"

namespace ws {

class Collider;
class Component;
class Rigidbody;
class CharacterController;
class GameObject;

/// A component that places scene objects from bodies of its own (a ragdoll's limbs):
/// told after every step, once the bodies have moved and before the contact notices.
class PhysicsStepFollower {
  public:
    virtual void afterPhysicsStep() = 0;

  protected:
    ~PhysicsStepFollower() = default;
};

/// Runs the open scene's physics: builds bodies for Rigidbody and Collider components as
/// they appear, keeps them where their objects are, steps the simulation in the world's
/// fixed step and hands contact and trigger notices to the components on both sides.
/// One physics world per open scene.
class PhysicsSystem : public System, private TransformObserver {
  public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    /// The physics world of the open scene (made on first use).
    PhysicsWorld& physicsWorld();
    /// Joins pending components and pushes moved objects' poses into the world, so a
    /// query sees the scene as it is now. The transforms it mirrors tell it when they
    /// change, so it reads only what moved: nothing when nothing did.
    void sync();
    /// Transforms read by the pose pushes so far (each once per push it moved before).
    uint64_t transformsSynced() const { return transformsSynced_; }

    SystemSlot slot() const override { return SystemSlot::Physics; }
    void physicsStep(World& world, float dt) override;
    void beginFrame(World&) override { synced_ = false; }
    void sceneClosing(World& world, Scene& scene) override;

    /// The physics system of the current world (nullptr when none is installed).
    static PhysicsSystem* get();

    // --- used by the components ---------------------------------------------------------
    void join(Collider& c);
    void join(Rigidbody& r);
    void leave(Collider& c);
    void leave(Rigidbody& r);
    uint32_t epoch() const { return epoch_; }
    /// Lists a component that is also a PhysicsStepFollower (until it leaves or goes).
    void follow(Component& follower);
    void unfollow(Component& follower);

  private:
    /// One scene object the world mirrors: its static body (its colliders when no
    /// Rigidbody carries them), its Rigidbody and the colliders on it. Its transform is
    /// watched with the mirror's index as cookie, so a move puts it on the moved list.
    struct Mirror {
        Ref<GameObject> object;
        BodyId staticBody;
        int staticColliders = 0;
        Vec3 position{0.f};  // of the static body when last pushed
        Quat rotation{1.f, 0.f, 0.f, 0.f};
        uint64_t version = 0;  // of the object's transform when the static body was last pushed
        Ref<Rigidbody> rigidbody;
        std::vector<Ref<Collider>> colliders;
        bool used = false;
    };
    void transformChanged(uint32_t cookie) override;
    Mirror& mirrorOf(GameObject& object);
    Mirror* findMirror(const GameObject& object);
    void releaseIfUnused(Mirror& m);
    void forget(Collider& c);
    void unwatchAll();
    void attach(Collider& c);
    void createBody(Rigidbody& r);
    void pushPoses();
    void pushMirror(Mirror& m);
    void pullPoses();
    void deliver();
    void tellFollowers();

    std::unique_ptr<PhysicsWorld> world_;
    uint32_t epoch_ = 1;
    bool synced_ = false;
    std::vector<Ref<Collider>> pendingColliders_;
    std::vector<Ref<Rigidbody>> pendingBodies_;
    std::vector<Ref<Collider>> colliders_;
    std::vector<Ref<Rigidbody>> bodies_;
    std::vector<Ref<Component>> followers_;
    std::vector<Mirror> mirrors_;
    std::vector<uint32_t> freeMirrors_;
    // Mirrors whose transform changed since the last push, each once; most of a scene is
    // scenery that never moves and is never read again.
    std::vector<uint32_t> moved_;
    std::vector<uint32_t> pushing_;
    std::vector<ContactEvent> deliveringContacts_;  // deliver()'s copies, kept for their room
    std::vector<TriggerEvent> deliveringTriggers_;
    uint64_t transformsSynced_ = 0;
};

}  // namespace ws
