#include "platform/physics/scene/PhysicsSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/scene/CharacterController.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Collision.h"
#include "platform/physics/scene/Rigidbody.h"

namespace ws {
namespace {

template <class T>
T* fromUserData(uint64_t key) {
    const ObjectId id{uint32_t(key & 0xFFFFFFFFu), uint32_t(key >> 32)};
    return dynamic_cast<T*>(static_cast<Component*>(Object::lookup(id)));
}

bool moved(const Vec3& a, const Vec3& b) {
    return glm::any(glm::greaterThan(glm::abs(a - b), Vec3(1e-6f)));
}
bool turned(const Quat& a, const Quat& b) {
    return std::abs(std::abs(glm::dot(a, b)) - 1.f) > 1e-7f;
}

template <class T>
void prune(std::vector<Ref<T>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return !r; }), list.end());
}

}  // namespace

PhysicsSystem::PhysicsSystem() = default;
PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem* PhysicsSystem::get() {
    World* w = World::current();
    return w ? w->system<PhysicsSystem>() : nullptr;
}

PhysicsWorld& PhysicsSystem::physicsWorld() {
    if (!world_) world_ = std::make_unique<PhysicsWorld>();
    return *world_;
}

void PhysicsSystem::sceneClosing(World&, Scene&) {
    // Components of the closing scene still hold ids of this world: the new epoch
    // makes their removal hooks no-ops instead of touching a dead world. Character
    // movers own bodies in it, so they go first.
    for (const Ref<Collider>& ref : colliders_)
        if (auto* cc = dynamic_cast<CharacterController*>(ref.get())) cc->onDisable();
    ++epoch_;
    world_.reset();
    pendingColliders_.clear();
    pendingBodies_.clear();
    colliders_.clear();
    bodies_.clear();
    statics_.clear();
    staticIndex_.clear();
}

void PhysicsSystem::join(Collider& c) {
    pendingColliders_.push_back(Ref<Collider>(&c));
    synced_ = false;
}

void PhysicsSystem::join(Rigidbody& r) {
    pendingBodies_.push_back(Ref<Rigidbody>(&r));
    synced_ = false;
}

void PhysicsSystem::createBody(Rigidbody& r) {
    PhysicsWorld& w = physicsWorld();
    BodyDesc d;
    d.type = r.isKinematic ? BodyType::Kinematic : BodyType::Dynamic;
    d.position = r.transform().position();
    d.rotation = r.transform().rotation();
    d.mass = r.mass;
    d.drag = r.drag;
    d.angularDrag = r.angularDrag;
    d.useGravity = r.useGravity;
    d.freeze = r.constraints;
    d.continuousCollision = r.continuousCollision;
    d.userData = r.id().key();
    r.body_ = w.createBody(d);
    r.epoch_ = epoch_;
    r.lastPosition_ = d.position;
    r.lastRotation_ = d.rotation;
    bodies_.push_back(Ref<Rigidbody>(&r));
    // Colliders of this object and its children that joined before it move over to it.
    for (const Ref<Collider>& ref : colliders_) {
        Collider* c = ref.get();
        if (c == nullptr || !c->id_ || c->compound_) continue;
        if (dynamic_cast<CharacterController*>(c)) continue;
        if (c->transform().isChildOf(r.transform())) {
            leave(*c);
            pendingColliders_.push_back(ref);
        }
    }
}

void PhysicsSystem::attach(Collider& c) {
    if (auto* cc = dynamic_cast<CharacterController*>(&c)) {
        // A controller moved before it joined made its mover already: it must still be
        // listed, so the mover goes before the world when the scene closes.
        const bool listed =
            std::any_of(colliders_.begin(), colliders_.end(), [&](const Ref<Collider>& r) { return r.get() == &c; });
        if (cc->ensureMover() && !listed) colliders_.push_back(Ref<Collider>(&c));
        return;
    }
    if (c.epoch_ == epoch_ && c.id_) return;
    PhysicsWorld& w = physicsWorld();
    ColliderDesc desc = c.describe();
    desc.layer = c.gameObject().layer();
    desc.trigger = c.isTrigger;
    desc.userData = c.id().key();
    Rigidbody* rb = nullptr;
    for (Transform* t = &c.transform(); t != nullptr; t = t->parent())
        if (Rigidbody* r = t->gameObject().getComponent<Rigidbody>(); r && r->isActiveAndEnabled()) {
            rb = r;
            break;
        }
    BodyId body;
    if (rb != nullptr) {
        if (rb->epoch_ != epoch_ || !rb->body_) createBody(*rb);
        body = rb->body_;
        const Quat inv = glm::inverse(rb->transform().rotation());
        const Vec3 relPos = inv * (c.transform().position() - rb->transform().position());
        const Quat relRot = inv * c.transform().rotation();
        desc.offset = relPos + relRot * desc.offset;
        desc.offsetRotation = relRot * desc.offsetRotation;
        c.compound_ = rb->gameObjectPtr() != c.gameObjectPtr();
        c.lastOffset_ = relPos;
        c.lastOffsetRot_ = relRot;
    } else {
        const uint64_t key = c.gameObject().id().key();
        auto found = staticIndex_.find(key);
        if (found == staticIndex_.end()) {
            found = staticIndex_.emplace(key, statics_.size()).first;
            statics_.push_back(StaticBody{});
            statics_.back().key = key;
        }
        StaticBody& s = statics_[found->second];
        if (!s.body) {
            BodyDesc d;
            d.type = BodyType::Static;
            d.position = c.transform().position();
            d.rotation = c.transform().rotation();
            d.userData = c.gameObject().id().key();
            s.body = w.createBody(d);
            s.object = Ref<GameObject>(&c.gameObject());
            s.position = d.position;
            s.rotation = d.rotation;
            s.version = c.transform().version();
        }
        ++s.colliders;
        body = s.body;
        c.compound_ = false;
    }
    c.id_ = w.addCollider(body, desc);
    if (!c.id_) {
        log("Collider ", c.className(), " on \"", c.gameObject().name(), "\" could not join the physics world");
        return;
    }
    c.body_ = body;
    c.epoch_ = epoch_;
    c.lastLayer_ = desc.layer;
    colliders_.push_back(Ref<Collider>(&c));
}

void PhysicsSystem::leave(Collider& c) {
    if (c.epoch_ != epoch_ || !world_) {
        c.id_ = {};
        return;
    }
    if (c.id_) {
        world_->removeCollider(c.id_);
        auto it = staticIndex_.find(c.gameObject().id().key());
        if (it != staticIndex_.end() && statics_[it->second].body == c.body_ && --statics_[it->second].colliders <= 0) {
            const size_t at = it->second;
            world_->destroyBody(statics_[at].body);
            staticIndex_.erase(it);
            if (at + 1 != statics_.size()) {
                statics_[at] = std::move(statics_.back());
                staticIndex_[statics_[at].key] = at;
            }
            statics_.pop_back();
        }
    }
    c.id_ = {};
    c.body_ = {};
    c.compound_ = false;
}

void PhysicsSystem::leave(Rigidbody& r) {
    if (r.epoch_ != epoch_ || !world_ || !r.body_) {
        r.body_ = {};
        return;
    }
    // Its colliders go back to waiting: they join as static ones (or another body).
    for (const Ref<Collider>& ref : colliders_) {
        Collider* c = ref.get();
        if (c && c->id_ && c->body_ == r.body_) {
            c->id_ = {};
            c->body_ = {};
            c->compound_ = false;
            if (c->isActiveAndEnabled() && !c->removing()) pendingColliders_.push_back(ref);
        }
    }
    world_->destroyBody(r.body_);
    r.body_ = {};
}

void PhysicsSystem::sync() {
    bool joined = false;
    if (!pendingBodies_.empty()) {
        joined = true;
        std::vector<Ref<Rigidbody>> bodies;
        bodies.swap(pendingBodies_);
        for (const Ref<Rigidbody>& ref : bodies)
            if (Rigidbody* r = ref.get(); r && r->isActiveAndEnabled() && (r->epoch_ != epoch_ || !r->body_))
                createBody(*r);
    }
    if (!pendingColliders_.empty()) {
        joined = true;
        std::vector<Ref<Collider>> colliders;
        colliders.swap(pendingColliders_);
        for (const Ref<Collider>& ref : colliders)
            if (Collider* c = ref.get(); c && c->isActiveAndEnabled()) attach(*c);
    }
    // Nothing moved since the last push: every query of a frame after the first is cheap.
    if (joined || Transform::changeCount() != pushedChanges_) {
        pushPoses();
        pushedChanges_ = Transform::changeCount();
    }
    synced_ = true;
}

void PhysicsSystem::pushPoses() {
    if (!world_) return;
    PhysicsWorld& w = *world_;
    for (StaticBody& s : statics_) {
        GameObject* o = s.object.get();
        if (o == nullptr || o->transform().version() == s.version) continue;  // unmoved scenery
        const Vec3 p = o->transform().position();
        const Quat q = o->transform().rotation();
        s.version = o->transform().version();
        if (moved(p, s.position) || turned(q, s.rotation)) {
            w.setTransform(s.body, p, q);
            s.position = p;
            s.rotation = q;
        }
    }
    prune(bodies_);
    for (const Ref<Rigidbody>& ref : bodies_) {
        Rigidbody& r = *ref;
        if (!r.body_ || r.epoch_ != epoch_ || r.transform().version() == r.lastVersion_) continue;
        r.lastVersion_ = r.transform().version();
        const Vec3 p = r.transform().position();
        const Quat q = r.transform().rotation();
        if (!moved(p, r.lastPosition_) && !turned(q, r.lastRotation_)) continue;
        if (r.isKinematic) {
            w.movePosition(r.body_, p);
            w.moveRotation(r.body_, q);
        } else {
            w.setTransform(r.body_, p, q);  // the game moved a dynamic body by hand
        }
        r.lastPosition_ = p;
        r.lastRotation_ = q;
    }
    prune(colliders_);
    for (const Ref<Collider>& ref : colliders_) {
        Collider& c = *ref;
        if (!c.id_ || c.epoch_ != epoch_ || c.transform().version() == c.lastVersion_) continue;
        c.lastVersion_ = c.transform().version();
        if (c.gameObject().layer() != c.lastLayer_) {
            c.lastLayer_ = c.gameObject().layer();
            w.setLayer(c.id_, c.lastLayer_);
        }
        if (!c.compound_) continue;
        Rigidbody* rb = c.attachedRigidbody();
        if (rb == nullptr) continue;
        // Parts that animate under a body (heads, legs) carry their colliders along.
        const Quat inv = glm::inverse(rb->transform().rotation());
        const Vec3 relPos = inv * (c.transform().position() - rb->transform().position());
        const Quat relRot = inv * c.transform().rotation();
        if (moved(relPos, c.lastOffset_) || turned(relRot, c.lastOffsetRot_)) {
            const ColliderDesc d = c.describe();
            w.setColliderOffset(c.id_, relPos + relRot * d.offset, relRot * d.offsetRotation);
            c.lastOffset_ = relPos;
            c.lastOffsetRot_ = relRot;
        }
    }
}

void PhysicsSystem::pullPoses() {
    PhysicsWorld& w = *world_;
    for (const Ref<Rigidbody>& ref : bodies_) {
        Rigidbody* r = ref.get();
        if (r == nullptr || !r->body_ || r->isKinematic || r->epoch_ != epoch_ || w.isSleeping(r->body_)) continue;
        const Vec3 p = w.position(r->body_);
        const Quat q = w.rotation(r->body_);
        r->transform().setPositionAndRotation(p, q);
        r->lastPosition_ = r->transform().position();
        r->lastRotation_ = r->transform().rotation();
        r->lastVersion_ = r->transform().version();
    }
}

namespace {
/// Everyone a notice about collider `self` goes to: its object and, when the body sits
/// higher up, the body's object.
std::vector<GameObject*> receivers(Collider& self) {
    std::vector<GameObject*> out{&self.gameObject()};
    if (Rigidbody* rb = self.attachedRigidbody(); rb && rb->gameObjectPtr() != self.gameObjectPtr())
        out.push_back(rb->gameObjectPtr());
    return out;
}

template <class Fn>
void notify(Collider& self, Fn fn) {
    for (GameObject* o : receivers(self)) {
        if (!o->activeInHierarchy()) continue;
        for (size_t i = 0; i < o->components().size(); ++i) {
            Component& comp = *o->components()[i];
            if (!comp.removing() && comp.awoken()) fn(comp);
        }
    }
}
}  // namespace

void PhysicsSystem::deliver() {
    PhysicsWorld& w = *world_;
    const std::vector<ContactEvent> contacts = w.contactEvents();
    const std::vector<TriggerEvent> triggers = w.triggerEvents();
    for (const ContactEvent& e : contacts) {
        Collider* a = fromUserData<Collider>(e.a.userData);
        Collider* b = fromUserData<Collider>(e.b.userData);
        if (a == nullptr || b == nullptr) continue;
        auto tell = [&](Collider& self, Collider& other, const Vec3& normal, const Vec3& rel) {
            Collision col;
            col.collider = &other;
            col.rigidbody = other.attachedRigidbody();
            col.gameObject = &other.gameObject();
            col.point = e.point;
            col.normal = normal;
            col.relativeVelocity = rel;
            col.impulse = e.impulse;
            notify(self, [&](Component& c) {
                switch (e.phase) {
                    case ContactPhase::Begin:
                        c.onCollisionEnter(col);
                        break;
                    case ContactPhase::Stay:
                        c.onCollisionStay(col);
                        break;
                    case ContactPhase::End:
                        c.onCollisionExit(col);
                        break;
                }
            });
        };
        tell(*a, *b, e.normal, e.relativeVelocity);
        tell(*b, *a, -e.normal, -e.relativeVelocity);
    }
    for (const TriggerEvent& e : triggers) {
        Collider* t = fromUserData<Collider>(e.trigger.userData);
        Collider* o = fromUserData<Collider>(e.other.userData);
        if (t == nullptr || o == nullptr) continue;
        auto tell = [&](Collider& self, Collider& other) {
            notify(self, [&](Component& c) {
                switch (e.phase) {
                    case ContactPhase::Begin:
                        c.onTriggerEnter(other);
                        break;
                    case ContactPhase::Stay:
                        c.onTriggerStay(other);
                        break;
                    case ContactPhase::End:
                        c.onTriggerExit(other);
                        break;
                }
            });
        };
        tell(*t, *o);
        tell(*o, *t);
    }
}

void PhysicsSystem::physicsStep(World&, float dt) {
    sync();
    if (!world_) return;
    world_->step(dt);
    pullPoses();
    deliver();
    synced_ = false;
}

}  // namespace ws
