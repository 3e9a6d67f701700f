#pragma once
#include <memory>

#include "platform/base/Bounds.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/ColliderDesc.h"
#include "platform/physics/PhysicsIds.h"

namespace ws {

class Rigidbody;
class PhysicsSystem;

/// A collision volume on a scene object. Its layer is the object's layer. On an object
/// (or under an object) with a Rigidbody it moves with that body; otherwise it is static
/// and follows its object when the object is moved. Triggers report overlaps and push
/// nothing. A disabled collider, or one on a hidden object, takes no part.
class Collider : public Component {
  public:
    /// Reports overlaps (onTriggerEnter / onTriggerExit) instead of pushing.
    bool isTrigger = false;
    /// Centre of the volume in the object's local space.
    Vec3 center{0.f};

    void setTrigger(bool trigger);
    /// World bounding box (empty before the collider joins the physics world).
    Bounds bounds() const;
    /// The body it moves with (this object's or a parent's), or nullptr. Once joined to a
    /// body the answer is kept from then on (no walk up the hierarchy per call).
    Rigidbody* attachedRigidbody() const;
    /// Call after changing the size fields or `center` of a live collider: its shape is
    /// rebuilt where it is, and its body keeps moving as it did (velocity, place and
    /// touching pairs stay). Before the collider joins, the fields are simply read then.
    void refreshShape();

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    /// The physics world's description of the shape (scaled by the object's scale).
    virtual ColliderDesc describe() const = 0;

    ColliderId physicsId() const { return id_; }

  protected:
    Collider() = default;
    Collider(const Collider& o) : Component(o), isTrigger(o.isTrigger), center(o.center) {}

  private:
    friend class PhysicsSystem;
    friend class CharacterController;
    ColliderId id_{};
    BodyId body_{};          // the body it was added to
    Ref<Rigidbody> owner_;   // the Rigidbody of that body (none for a static one)
    uint32_t epoch_ = 0;     // physics world it lives in
    bool compound_ = false;  // part of a Rigidbody elsewhere in the hierarchy
    Vec3 lastOffset_{0.f};
    Quat lastOffsetRot_{1.f, 0.f, 0.f, 0.f};
    uint64_t lastVersion_ = 0;  // of its transform when its offset was last worked out
    int lastLayer_ = 0;
};

/// A box of `size` (full extents) around `center`.
class BoxCollider : public Collider {
    WS_COMPONENT(BoxCollider)
  public:
    Vec3 size{1.f};
    ColliderDesc describe() const override;
};

class SphereCollider : public Collider {
    WS_COMPONENT(SphereCollider)
  public:
    float radius = 0.5f;
    ColliderDesc describe() const override;
};

/// A capsule standing along the object's local Y axis.
class CapsuleCollider : public Collider {
    WS_COMPONENT(CapsuleCollider)
  public:
    float radius = 0.5f;
    float height = 2.f;
    /// Changes the height and centre of a live capsule (a crouching character halves both
    /// and restores them): the body walks on without losing speed or ground.
    void setSize(float newHeight, const Vec3& newCenter);
    ColliderDesc describe() const override;
};

/// Triangles (static scenery: rocks, buildings).
class MeshCollider : public Collider {
    WS_COMPONENT(MeshCollider)
  public:
    std::shared_ptr<const TriangleMesh> mesh;
    ColliderDesc describe() const override;
};

}  // namespace ws
