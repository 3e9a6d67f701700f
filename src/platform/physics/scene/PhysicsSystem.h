#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/System.h"
#include "platform/physics/PhysicsWorld.h"

namespace ws {

class Collider;
class Rigidbody;
class CharacterController;
class GameObject;

/// Runs the open scene's physics: builds bodies for Rigidbody and Collider components as
/// they appear, keeps them where their objects are, steps the simulation in the world's
/// fixed step and hands contact and trigger notices to the components on both sides.
/// One physics world per open scene.
class PhysicsSystem : public System {
  public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    /// The physics world of the open scene (made on first use).
    PhysicsWorld& physicsWorld();
    /// Joins pending components and pushes moved objects' poses into the world, so a
    /// query sees the scene as it is now. Cheap when nothing changed.
    void sync();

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

  private:
    struct StaticBody {
        BodyId body;
        Ref<GameObject> object;
        int colliders = 0;
        Vec3 position{0.f};
        Quat rotation{1.f, 0.f, 0.f, 0.f};
        uint64_t version = 0;  // of the object's transform when last pushed
        uint64_t key = 0;      // the object's id
    };
    void attach(Collider& c);
    void createBody(Rigidbody& r);
    void pushPoses();
    void pullPoses();
    void deliver();

    std::unique_ptr<PhysicsWorld> world_;
    uint32_t epoch_ = 1;
    bool synced_ = false;
    uint64_t pushedChanges_ = ~uint64_t(0);  // Transform::changeCount() at the last pose push
    std::vector<Ref<Collider>> pendingColliders_;
    std::vector<Ref<Rigidbody>> pendingBodies_;
    std::vector<Ref<Collider>> colliders_;
    std::vector<Ref<Rigidbody>> bodies_;
    // Static bodies, one per object with colliders and no Rigidbody, kept dense: every
    // sync walks them, and most of a scene is scenery that never moves.
    std::vector<StaticBody> statics_;
    std::unordered_map<uint64_t, size_t> staticIndex_;  // object id -> place in statics_
};

}  // namespace ws
