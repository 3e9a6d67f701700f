#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace ws {

class GameObject;
class Transform;

/// Told when a watched transform changes, so a service that mirrors poses (physics) keeps
/// a list of what moved instead of reading every pose it mirrors. A note, not a read: the
/// call comes in the middle of the change, so the observer only writes down `cookie` and
/// reads the transform later.
class TransformObserver {
  public:
    /// The world pose of the watched transform may have changed (its own move or a
    /// parent's) or its object changed layer: `version()` has moved on. Told once; the
    /// next change is told after the observer re-arms the watch (Transform::rearmWatch).
    virtual void transformChanged(uint32_t cookie) = 0;

  protected:
    ~TransformObserver() = default;
};

/// Position, rotation and scale of a scene object, local to its parent, with the world
/// values derived on demand (cached until the object or a parent moves). Parent and
/// children are part of the transform; children keep the order they were added in.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    // local
    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return eulerFromQuat(localRotation_); }
    void setLocalPosition(const Vec3& p);
    void setLocalRotation(const Quat& q);
    void setLocalScale(const Vec3& s);
    void setLocalEulerAngles(const Vec3& degrees) { setLocalRotation(quatFromEuler(degrees)); }

    // world
    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
    void setPosition(const Vec3& p);
    void setRotation(const Quat& q);
    void setEulerAngles(const Vec3& degrees) { setRotation(quatFromEuler(degrees)); }
    void setPositionAndRotation(const Vec3& p, const Quat& q);

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    /// Turns the object so its forward axis points along `dir`.
    void setForward(const Vec3& dir) { setRotation(lookRotation(dir, kUp)); }

    /// Turns the object so its forward axis points at `target` (world position).
    void lookAt(const Vec3& target, const Vec3& worldUp = kUp);
    void lookAt(const Transform& target, const Vec3& worldUp = kUp) { lookAt(target.position(), worldUp); }
    /// Moves by `delta`, in world axes (world = true) or the object's own axes.
    void translate(const Vec3& delta, bool world = false);
    /// Turns by Euler degrees about the object's own axes (or world axes).
    void rotate(const Vec3& degrees, bool world = false);
    void rotateAround(const Vec3& point, const Vec3& axis, float degrees);

    Vec3 transformPoint(const Vec3& local) const;
    Vec3 inverseTransformPoint(const Vec3& world) const;
    Vec3 transformDirection(const Vec3& local) const { return rotation() * local; }
    Vec3 inverseTransformDirection(const Vec3& world) const { return glm::inverse(rotation()) * world; }
    /// World matrix (translation * rotation * scale).
    Mat4 localToWorld() const;

    // hierarchy
    Transform* parent() const { return parent_; }
    /// Moves under `parent` (nullptr: to the scene root). With worldPositionStays the
    /// object keeps its world pose, otherwise its local values.
    void setParent(Transform* parent, bool worldPositionStays = true);
    size_t childCount() const { return children_.size(); }
    Transform& child(size_t i) const { return *children_[i]; }
    const std::vector<Transform*>& children() const { return children_; }
    /// Child by name, or a "a/b/c" path of names; nullptr when absent.
    Transform* find(std::string_view path) const;
    /// This transform or the first one anywhere below it named `name`; nullptr when absent.
    Transform* findDescendant(std::string_view name) const;
    Transform& root();
    bool isChildOf(const Transform& other) const;
    int siblingIndex() const;

    /// Grows whenever any transform changes (pose or parent) or an object changes layer:
    /// a service that mirrors poses (physics) skips re-reading them while it stands still.
    static uint64_t changeCount() { return changes_; }
    /// Grows whenever this transform's world pose may have changed (its own or a parent's
    /// move) or its object changed layer, so a mirror can tell whether to read it again.
    uint64_t version() const { return version_; }

    /// One observer per transform (the physics mirror): told of the next change, once,
    /// with `cookie`. nullptr stops the watch.
    void watch(TransformObserver* observer, uint32_t cookie = 0);
    TransformObserver* observer() const { return observer_; }
    uint32_t watchCookie() const { return watchCookie_; }
    /// After the observer was told: tell it of the next change too.
    void rearmWatch() { watchArmed_ = observer_ != nullptr; }

  private:
    friend class GameObject;
    friend class Scene;
    void markDirty();
    void versionChanged();
    void refresh() const;
    static inline uint64_t changes_ = 0;

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0.f};
    Quat localRotation_{1.f, 0.f, 0.f, 0.f};
    Vec3 localScale_{1.f};
    mutable bool dirty_ = true;
    uint64_t version_ = 1;
    TransformObserver* observer_ = nullptr;
    uint32_t watchCookie_ = 0;
    bool watchArmed_ = false;
    mutable Vec3 worldPosition_{0.f};
    mutable Quat worldRotation_{1.f, 0.f, 0.f, 0.f};
    mutable Vec3 worldScale_{1.f};
};

}  // namespace ws
