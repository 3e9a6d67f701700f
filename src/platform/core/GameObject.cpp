/*
 * Attaches components to an object, shows and hides it together with its children, and sends named
 * operations to its components. Whether an object is active in the hierarchy is cached and
 * recomputed from parent to child, and a change drives awake, onEnable and onDisable once the
 * scene is live. Hooks and operations may alter the component list, the tree or the object's own
 * life, so the walks use indices, copies and Refs.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"

namespace ws {

namespace {
uint64_t g_serial = 0;
}  // namespace

GameObject::GameObject(Scene* scene, std::string name)
    : scene_(scene), serial_(++g_serial), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    if (scene_ != nullptr) scene_->tags_.remove(*this, tag_);
    // Children are owned by the scene; detach so they do not point at a dead parent.
    for (Transform* c : transform_.children_) c->parent_ = nullptr;
    if (transform_.parent_ != nullptr) {
        auto& s = transform_.parent_->children_;
        s.erase(std::remove(s.begin(), s.end(), &transform_), s.end());
    }
}

void GameObject::setTag(std::string t) {
    if (t == tag_) return;
    // Removal names the old tag, so it must come before the assignment; add() is given only the
    // object and comes after it.
    if (scene_ != nullptr) scene_->tags_.remove(*this, tag_);
    tag_ = std::move(t);
    if (scene_ != nullptr) scene_->tags_.add(*this);
}

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        log("Layer ", layer, " of \"", name_, "\" is outside 0..31; kept ", layer_);
        return;
    }
    if (layer != layer_) {
        // The physics world files colliders by layer: tell its mirror to look again.
        ++Transform::changes_;
        transform_.versionChanged();
    }
    layer_ = layer;
}

void GameObject::attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    // Set before resolveClass(), which counts the component's notices only when it has an object.
    ref.object_ = this;
    components_.push_back(std::move(c));
    ref.resolveClass();
    // A template's component is owned and resolved, but is not listed in a scene and gets no
    // hooks.
    if (template_ || scene_ == nullptr) return;
    scene_->list(ref);
    ref.enlist(scene_->registry_);
    if (!scene_->live() || !activeInHierarchy_) return;
    ref.awoken_ = true;
    ref.awake();
    // awake() may have disabled or removed this component or hidden the object, so all three are
    // asked before onEnable().
    if (ref.enabled_ && activeInHierarchy_ && !ref.removing_) {
        ref.onEnable();
        World::current()->queueStart(ref);
    }
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActive(true);
}

void GameObject::parentChanged() {
    refreshActive(true);
}

void GameObject::refreshActive(bool notify) {
    const Transform* p = transform_.parent();
    // The parent's cached state is trusted here, so parents must be refreshed before their
    // children. An object with activeSelf_ true under a hidden parent comes out false.
    const bool now = !template_ && activeSelf_ && (p == nullptr || p->gameObject().activeInHierarchy_);
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        ++Component::presenceChanges_;
        const bool live = notify && scene_ != nullptr && scene_->live();
        if (live) {
            World& world = *World::current();
            // Index loop: a hook may add components to this object.
            for (size_t i = 0; i < components_.size(); ++i) {
                Component& c = *components_[i];
                if (c.removing_) continue;
                if (now) {
                    if (!c.awoken_) {
                        c.awoken_ = true;
                        c.awake();
                    }
                    // Asked after awake(), which may have disabled the component or hidden the
                    // object again.
                    if (c.enabled_ && activeInHierarchy_) {
                        c.onEnable();
                        world.queueStart(c);
                    }
                } else {
                    if (c.awoken_ && c.enabled_) c.onDisable();
                    // Stops the routines of disabled components too, since startCoroutine lets
                    // them run while the object is active.
                    world.scheduler().stopAll(c);
                }
            }
        }
    }
    // Copy: a hook may reparent children.
    const std::vector<Transform*> children = transform_.children();
    // Children are visited even when this object's state stayed the same; a child whose own state
    // does not change calls no hooks.
    for (Transform* child : children) child->gameObject().refreshActive(notify);
}

// An operation may end its object's life at once (outside a frame, opening another scene
// tears this one down): each walk below stops as soon as its object is gone.

bool GameObject::sendMessage(std::string_view op, const OpArg& arg) {
    const Ref<GameObject> alive(this);
    bool any = false;
    // The Ref is tested first because components_ dies with the object. The size is read on each
    // pass, so components added by an operation get the message too.
    for (size_t i = 0; alive && i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!c.removing_ && c.operations().invoke(c, op, arg)) any = true;
    }
    return any;
}

bool GameObject::sendMessageUpwards(std::string_view op, const OpArg& arg) {
    bool any = false;
    for (Ref<GameObject> o(this); o;) {
        // The call stands left of the || so that an earlier success does not skip this ancestor.
        any = o->sendMessage(op, arg) || any;
        // The operation may have destroyed o; the climb then ends, and any keeps the answer so
        // far.
        Transform* parent = o ? o->transform_.parent() : nullptr;
        o = Ref<GameObject>(parent ? &parent->gameObject() : nullptr);
    }
    return any;
}

bool GameObject::broadcastMessage(std::string_view op, const OpArg& arg) {
    const Ref<GameObject> alive(this);
    bool any = sendMessage(op, arg);
    if (!alive) return any;
    // An operation on one child may destroy or reparent a later one. Held as Refs, destroyed
    // children read as null and are skipped, while reparented ones still get the message.
    std::vector<Ref<GameObject>> children;
    for (Transform* child : transform_.children()) children.emplace_back(&child->gameObject());
    for (const Ref<GameObject>& child : children)
        if (child) any = child->broadcastMessage(op, arg) || any;
    return any;
}

}  // namespace ws
