/*
 * Stores each object's pose relative to its parent and works out the world pose only when it is
 * read. A change marks the transform and everything below it dirty; a read refreshes the ancestors
 * first and then caches the result. World-space setters convert their value through the parent and
 * end in the local setters, so every pose change takes the same dirty-marking path. This rests on
 * one rule: below a dirty transform, all are dirty.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace ws {

void Transform::markDirty() {
    ++changes_;
    // Children of a dirty transform are dirty already; the version moves on once per
    // clean-to-dirty change, which is all a reader that refreshed since needs to see.
    if (dirty_) return;
    dirty_ = true;
    versionChanged();
    for (Transform* c : children_) c->markDirty();
}

// A watch gives one notice and is then spent. It is disarmed before the observer is called, so the
// observer can arm it again from inside the notice.
void Transform::versionChanged() {
    ++version_;
    if (!watchArmed_) return;
    watchArmed_ = false;
    observer_->transformChanged(watchCookie_);
}

void Transform::watch(TransformObserver* observer, uint32_t cookie) {
    observer_ = observer;
    watchCookie_ = cookie;
    watchArmed_ = observer != nullptr;
}

// With an unrotated parent at x = 10 and scale 2, a child at local x = 1 gets world x = 10 + 2 * 1
// = 12. Scales are multiplied per axis.
void Transform::refresh() const {
    if (!dirty_) return;
    if (parent_ == nullptr) {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    } else {
        parent_->refresh();
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        worldPosition_ = parent_->worldPosition_ + parent_->worldRotation_ * (parent_->worldScale_ * localPosition_);
        worldScale_ = parent_->worldScale_ * localScale_;
    }
    dirty_ = false;
}

void Transform::setLocalPosition(const Vec3& p) {
    localPosition_ = p;
    dirty_ = false;  // force the walk below to reach the children
    markDirty();
}
void Transform::setLocalRotation(const Quat& q) {
    // Normalizing keeps rounding errors from building up when rotations are multiplied again and
    // again.
    localRotation_ = glm::normalize(q);
    dirty_ = false;
    markDirty();
}
void Transform::setLocalScale(const Vec3& s) {
    localScale_ = s;
    dirty_ = false;
    markDirty();
}

Vec3 Transform::position() const {
    return refresh(), worldPosition_;
}
Quat Transform::rotation() const {
    return refresh(), worldRotation_;
}
Vec3 Transform::lossyScale() const {
    return refresh(), worldScale_;
}

void Transform::setPosition(const Vec3& p) {
    if (parent_ == nullptr) return setLocalPosition(p);
    setLocalPosition(parent_->inverseTransformPoint(p));
}

void Transform::setRotation(const Quat& q) {
    if (parent_ == nullptr) return setLocalRotation(q);
    setLocalRotation(glm::inverse(parent_->rotation()) * q);
}

void Transform::setPositionAndRotation(const Vec3& p, const Quat& q) {
    setPosition(p);
    setRotation(q);
}

void Transform::lookAt(const Vec3& target, const Vec3& worldUp) {
    const Vec3 d = target - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation is kept.
    if (glm::dot(d, d) < 1e-12f) return;
    setRotation(lookRotation(d, worldUp));
}

void Transform::translate(const Vec3& delta, bool world) {
    // A local delta is turned by the object's own rotation but not scaled.
    setPosition(position() + (world ? delta : rotation() * delta));
}

void Transform::rotate(const Vec3& degrees, bool world) {
    const Quat q = quatFromEuler(degrees);
    // Multiplying on the left turns about the world's axes, on the right about the object's own.
    if (world)
        setRotation(q * rotation());
    else
        setLocalRotation(localRotation_ * q);
}

void Transform::rotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    const Quat q = angleAxis(degrees, axis);
    // The offset from the point is turned, then added back: half a turn about y around x = 1 takes
    // an object from x = 3 to x = -1.
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

Vec3 Transform::transformPoint(const Vec3& local) const {
    refresh();
    return worldPosition_ + worldRotation_ * (worldScale_ * local);
}

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
    refresh();
    Vec3 p = glm::inverse(worldRotation_) * (world - worldPosition_);
    // An axis with zero scale cannot be undone, so it yields 0 instead of a division by zero.
    for (int i = 0; i < 3; ++i) p[i] = worldScale_[i] != 0.f ? p[i] / worldScale_[i] : 0.f;
    return p;
}

Mat4 Transform::localToWorld() const {
    refresh();
    Mat4 m = glm::mat4_cast(worldRotation_);
    m[0] *= worldScale_.x;
    m[1] *= worldScale_.y;
    m[2] *= worldScale_.z;
    m[3] = Vec4(worldPosition_, 1.f);
    return m;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    if (parent != nullptr && parent->isChildOf(*this)) return;  // would make a loop
    // The world pose is read while the old parent is still linked, since refresh() goes through
    // parent_.
    const Vec3 p = position();
    const Quat r = rotation();
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_ != nullptr) parent_->children_.push_back(this);
    dirty_ = false;
    markDirty();
    // Only position and rotation are held. The local scale stays as it was, so under a parent of
    // scale 2 the world scale doubles.
    if (worldPositionStays) {
        setPosition(p);
        setRotation(r);
    }
    owner_->parentChanged();
}

Transform* Transform::find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->owner_->name() != head) continue;
        if (slash == std::string_view::npos) return c;
        // When the rest of the path is not under this child, the search goes on to later siblings
        // of the same name.
        if (Transform* t = c->find(path.substr(slash + 1))) return t;
    }
    return nullptr;
}

// Searches depth first and, unlike find(), tests this transform itself before its children.
Transform* Transform::findDescendant(std::string_view name) const {
    if (owner_->name() == name) return const_cast<Transform*>(this);
    for (Transform* c : children_)
        if (Transform* t = c->findDescendant(name)) return t;
    return nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return *t;
}

// A transform counts as a child of itself here.
bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_)
        if (t == &other) return true;
    return false;
}

int Transform::siblingIndex() const {
    if (parent_ == nullptr) return 0;
    const auto& s = parent_->children_;
    return int(std::find(s.begin(), s.end(), this) - s.begin());
}

}  // namespace ws
