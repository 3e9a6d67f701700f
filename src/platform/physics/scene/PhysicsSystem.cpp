/*
 * Keeps a PhysicsWorld in step with the scene's Rigidbody and Collider components. Joining only
 * queues a component; sync() creates waiting bodies, attaches waiting colliders, then pushes the
 * transforms that reported a change. physicsStep() syncs, steps the world, writes dynamic poses
 * back to the scene, tells followers and last delivers contact notices. Objects with bodies or
 * attached colliders have a Mirror, whose index is the cookie of their transform's watch.
 * Components stamp their ids with epoch_, which rises when a scene closes, so ids of a discarded
 * world are recognised and ignored.
 */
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
    // Undoes id().key(): the low 32 bits are the first field, the high 32 the second. Only keys of
    // components may come here; a static body carries its GameObject's key, which the cast below
    // would misread.
    const ObjectId id{uint32_t(key & 0xFFFFFFFFu), uint32_t(key >> 32)};
    Object* o = Object::lookup(id);
    return o ? componentCast<T>(static_cast<Component*>(o)) : nullptr;
}

bool moved(const Vec3& a, const Vec3& b) {
    // A difference above 1e-6 on a single axis is enough.
    return glm::any(glm::greaterThan(glm::abs(a - b), Vec3(1e-6f)));
}
bool turned(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped. For unit
    // quaternions it is the cosine of half the angle between them: a turn of 1 degree gives about
    // 0.99996, which is 3.8e-5 away from 1 and counts as turned.
    return std::abs(std::abs(glm::dot(a, b)) - 1.f) > 1e-7f;
}

template <class T>
void prune(std::vector<Ref<T>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return !r; }), list.end());
}

}  // namespace

PhysicsSystem::PhysicsSystem() = default;

PhysicsSystem::~PhysicsSystem() {
    // Transforms may outlive the system and must not go on reporting to it.
    unwatchAll();
}

PhysicsSystem* PhysicsSystem::get() {
    World* w = World::current();
    return w ? w->system<PhysicsSystem>() : nullptr;
}

// The world is made on first use, and again on the first use after sceneClosing() has dropped it.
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
    // id_ stays set and is ruled out by the epoch, but attachedRigidbody() checks no epoch, so the
    // owner it keeps has to be cleared here.
    for (const Ref<Collider>& ref : colliders_)
        if (Collider* c = ref.get()) c->owner_ = {};
    ++epoch_;
    world_.reset();
    unwatchAll();
    pendingColliders_.clear();
    pendingBodies_.clear();
    colliders_.clear();
    bodies_.clear();
    followers_.clear();
}

// --- mirrors -------------------------------------------------------------------------

void PhysicsSystem::transformChanged(uint32_t cookie) {
    // Only notes the cookie. By the time of the push its mirror may have been freed or reused,
    // which pushPoses() checks.
    moved_.push_back(cookie);
}

// A cookie means something only while this system is the transform's observer. The range and
// object tests also reject one that points to a cleared or reused slot.
PhysicsSystem::Mirror* PhysicsSystem::findMirror(const GameObject& object) {
    const Transform& t = object.transform();
    if (t.observer() != this || t.watchCookie() >= mirrors_.size()) return nullptr;
    Mirror& m = mirrors_[t.watchCookie()];
    return m.used && m.object.get() == &object ? &m : nullptr;
}

// Finds the object's mirror or makes one and starts watching its transform. Growing mirrors_ can
// move its elements, so a Mirror reference must not be used after a later call that may add one.
PhysicsSystem::Mirror& PhysicsSystem::mirrorOf(GameObject& object) {
    if (Mirror* m = findMirror(object)) return *m;
    uint32_t index;
    if (!freeMirrors_.empty()) {
        index = freeMirrors_.back();
        freeMirrors_.pop_back();
    } else {
        index = uint32_t(mirrors_.size());
        mirrors_.emplace_back();
    }
    Mirror& m = mirrors_[index];
    m = Mirror{};
    m.used = true;
    m.object = Ref<GameObject>(&object);
    // What joins records where it stands now; the push reads it again once it changes.
    object.transform().watch(this, index);
    return m;
}

// Frees a mirror once no static body, Rigidbody or collider needs it. The slot is emptied and put
// on the free list rather than erased, because the other mirrors' indexes are in use as watch
// cookies. `m` must be an element of mirrors_, as its index is worked out from its address.
void PhysicsSystem::releaseIfUnused(Mirror& m) {
    prune(m.colliders);
    if (m.staticBody || m.rigidbody || !m.colliders.empty()) return;
    const auto index = uint32_t(&m - mirrors_.data());
    if (GameObject* o = m.object.get(); o && o->transform().observer() == this) o->transform().watch(nullptr);
    m = Mirror{};
    freeMirrors_.push_back(index);
}

void PhysicsSystem::forget(Collider& c) {
    if (Mirror* m = findMirror(c.gameObject())) {
        auto& list = m->colliders;
        list.erase(std::remove_if(list.begin(), list.end(), [&](const Ref<Collider>& r) { return r.get() == &c; }),
                   list.end());
        releaseIfUnused(*m);
    }
}

void PhysicsSystem::unwatchAll() {
    for (Mirror& m : mirrors_)
        if (GameObject* o = m.object.get(); o && o->transform().observer() == this) o->transform().watch(nullptr);
    mirrors_.clear();
    freeMirrors_.clear();
    moved_.clear();
}

// Nothing enters the world until sync(), so fields set between enabling and that sync are still
// read. An entry that was disabled or destroyed meanwhile is skipped there.
void PhysicsSystem::join(Collider& c) {
    pendingColliders_.push_back(Ref<Collider>(&c));
    synced_ = false;
}

void PhysicsSystem::join(Rigidbody& r) {
    pendingBodies_.push_back(Ref<Rigidbody>(&r));
    synced_ = false;
}

// Makes the world's body from the Rigidbody's fields and current pose, then takes over colliders
// that joined earlier. The pose is recorded as last seen, so the next push finds no movement to
// send.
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
    mirrorOf(r.gameObject()).rigidbody = Ref<Rigidbody>(&r);
    // Colliders of this object and its children that joined before it move over to it.
    for (const Ref<Collider>& ref : colliders_) {
        Collider* c = ref.get();
        if (c == nullptr || !c->id_ || c->compound_) continue;
        if (dynamic_cast<CharacterController*>(c)) continue;
        if (c->transform().isChildOf(r.transform())) {
            // Takes the collider off its static body now; the entry queued below lets attach()
            // find the new Rigidbody on its walk up. leave() doesn't change colliders_, so the
            // loop can go on.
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
    // A collider can be queued more than once; it is attached only the first time.
    if (c.epoch_ == epoch_ && c.id_) return;
    PhysicsWorld& w = physicsWorld();
    ColliderDesc desc = c.describe();
    desc.layer = c.gameObject().layer();
    desc.trigger = c.isTrigger;
    desc.userData = c.id().key();
    Rigidbody* rb = nullptr;
    // The nearest active Rigidbody wins, starting with the collider's own object.
    for (Transform* t = &c.transform(); t != nullptr; t = t->parent())
        if (Rigidbody* r = t->gameObject().getComponent<Rigidbody>(); r && r->isActiveAndEnabled()) {
            rb = r;
            break;
        }
    BodyId body;
    if (rb != nullptr) {
        // The body may not exist yet, or may belong to an earlier epoch; the collider needs a live
        // one to be added to.
        if (rb->epoch_ != epoch_ || !rb->body_) createBody(*rb);
        body = rb->body_;
        const Quat inv = glm::inverse(rb->transform().rotation());
        // Gives the collider's place in the body's own frame. With the body at (10,0,0) turned 90
        // degrees about Y and the collider at (10,0,-1) turned the same way, relPos is (1,0,0) and
        // relRot is no turn. A shape offset of (0,0.5,0) then ends up at (1,0.5,0).
        const Vec3 relPos = inv * (c.transform().position() - rb->transform().position());
        const Quat relRot = inv * c.transform().rotation();
        desc.offset = relPos + relRot * desc.offset;
        desc.offsetRotation = relRot * desc.offsetRotation;
        c.compound_ = rb->gameObjectPtr() != c.gameObjectPtr();
        // Kept without the shape's own offset: refreshShape() combines it with a new description,
        // and pushMirror() compares against it to see whether the part has moved on the body.
        c.lastOffset_ = relPos;
        c.lastOffsetRot_ = relRot;
    } else {
        Mirror& s = mirrorOf(c.gameObject());
        // All static colliders of one object share a single body. staticColliders counts them, so
        // that the body can go with the last one.
        if (!s.staticBody) {
            BodyDesc d;
            d.type = BodyType::Static;
            d.position = c.transform().position();
            d.rotation = c.transform().rotation();
            d.userData = c.gameObject().id().key();
            s.staticBody = w.createBody(d);
            s.position = d.position;
            s.rotation = d.rotation;
            s.version = c.transform().version();
        }
        ++s.staticColliders;
        body = s.staticBody;
        c.compound_ = false;
    }
    c.id_ = w.addCollider(body, desc);
    // Looked up again because a collider on a Rigidbody higher up may have no mirror on its own
    // object yet. It needs one, so that its transform is watched.
    Mirror& m = mirrorOf(c.gameObject());
    if (!c.id_) {
        log("Collider ", c.className(), " on \"", c.gameObject().name(), "\" could not join the physics world");
        // Undoes the count taken above. If this was the object's first static collider, the count
        // falls from 1 to 0 and the body just made is destroyed. The collider is not queued again
        // here.
        if (rb == nullptr && --m.staticColliders <= 0) {
            w.destroyBody(m.staticBody);
            m.staticBody = {};
            m.staticColliders = 0;
        }
        releaseIfUnused(m);
        return;
    }
    c.body_ = body;
    c.owner_ = Ref<Rigidbody>(rb);
    c.epoch_ = epoch_;
    c.lastLayer_ = desc.layer;
    c.lastVersion_ = 0;  // read it again on the next push
    m.colliders.push_back(Ref<Collider>(&c));
    colliders_.push_back(Ref<Collider>(&c));
}

void PhysicsSystem::leave(Collider& c) {
    // An id from an earlier epoch has nothing to remove in the present world, so it is simply
    // dropped.
    if (c.epoch_ != epoch_ || !world_) {
        c.id_ = {};
        return;
    }
    if (c.id_) {
        world_->removeCollider(c.id_);
        Mirror* m = findMirror(c.gameObject());
        // With two static colliders the first to leave takes the count from 2 to 1 and the body
        // stays; the second takes it to 0 and the body goes. This has to come before forget(),
        // since a mirror that still has a static body is not released.
        if (m && m->staticBody && m->staticBody == c.body_ && --m->staticColliders <= 0) {
            world_->destroyBody(m->staticBody);
            m->staticBody = {};
            m->staticColliders = 0;
        }
        forget(c);
    }
    c.id_ = {};
    c.body_ = {};
    c.owner_ = {};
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
        // Matching by body_ also finds colliders on child objects. They are only detached on the
        // scene side, with no removeCollider() call, as the body itself is destroyed after the
        // loop.
        if (c && c->id_ && c->body_ == r.body_) {
            forget(*c);
            c->id_ = {};
            c->body_ = {};
            c->owner_ = {};
            c->compound_ = false;
            // A collider that is switched off or on its way out must not come back as a static
            // one.
            if (c->isActiveAndEnabled() && !c->removing()) pendingColliders_.push_back(ref);
        }
    }
    world_->destroyBody(r.body_);
    r.body_ = {};
    // The mirror may by now name another Rigidbody, which has to stay.
    if (Mirror* m = findMirror(r.gameObject()); m && m->rigidbody.get() == &r) {
        m->rigidbody = {};
        releaseIfUnused(*m);
    }
}

void PhysicsSystem::sync() {
    bool joined = false;
    // Bodies come before colliders, so that colliders requeued by createBody() are attached in
    // this same pass.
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
        // attach() can call createBody(), which queues more colliders. Working on a swapped-out
        // list keeps this loop's iterators valid; the new entries wait for the next sync().
        colliders.swap(pendingColliders_);
        for (const Ref<Collider>& ref : colliders)
            if (Collider* c = ref.get(); c && c->isActiveAndEnabled()) attach(*c);
    }
    if (joined) {
        // Drops references to destroyed components. It runs only after joins, which are what make
        // these lists grow.
        prune(colliders_);
        prune(bodies_);
    }
    // Nothing moved since the last push: every query of a frame after the first is cheap.
    if (!moved_.empty()) pushPoses();
    synced_ = true;
}

void PhysicsSystem::pushPoses() {
    if (!world_) {
        moved_.clear();
        return;
    }
    // Changes reported during the push go into the other list and are handled by the next one.
    // Swapping also lets both vectors keep their storage.
    pushing_.swap(moved_);
    // A herd's objects, transforms and colliders lie all over memory: the mirrors a few
    // places ahead are asked for early (the mirror, then its object's transform and its
    // collider list once the mirror has come), so the push does not wait on each in turn.
    constexpr size_t kAhead = 4;
    const size_t n = pushing_.size();
    for (size_t i = 0; i < n; ++i) {
        // Entry 20 has its mirror fetched at i = 12 and its object at i = 16, when the mirror
        // should have arrived. The bounds are tested here too, as entries further on have not been
        // checked yet.
        if (i + 2 * kAhead < n && pushing_[i + 2 * kAhead] < mirrors_.size())
            __builtin_prefetch(&mirrors_[pushing_[i + 2 * kAhead]]);
        if (i + kAhead < n && pushing_[i + kAhead] < mirrors_.size()) {
            const Mirror& ahead = mirrors_[pushing_[i + kAhead]];
            if (const GameObject* o = ahead.object.get()) {
                const char* t = reinterpret_cast<const char*>(&o->transform());
                __builtin_prefetch(t);
                __builtin_prefetch(t + 64);
                __builtin_prefetch(t + 128);
            }
            if (!ahead.colliders.empty()) __builtin_prefetch(Object::lookup(ahead.colliders.front().id()));
        }
        const uint32_t index = pushing_[i];
        if (index >= mirrors_.size()) continue;
        Mirror& m = mirrors_[index];
        GameObject* o = m.object.get();
        // Skips cookies whose slot was freed or whose object is gone or no longer watched under
        // this index.
        if (!m.used || o == nullptr || o->transform().observer() != this || o->transform().watchCookie() != index)
            continue;
        o->transform().rearmWatch();  // before reading: a change from here on is listed again
        ++transformsSynced_;
        pushMirror(m);
    }
    pushing_.clear();
}

void PhysicsSystem::pushMirror(Mirror& m) {
    PhysicsWorld& w = *world_;
    Transform& t = m.object->transform();
    // The version test is the cheap way out; the pose is worked out only when the transform has
    // changed since the last look.
    if (m.staticBody && t.version() != m.version) {
        const Vec3 p = t.position();
        const Quat q = t.rotation();
        m.version = t.version();
        // Compared with the pose last sent, not the one last read, so tiny steps add up: at 0.5e-6
        // per push along an axis, the third makes 1.5e-6 and is sent.
        if (moved(p, m.position) || turned(q, m.rotation)) {
            w.setTransform(m.staticBody, p, q);
            m.position = p;
            m.rotation = q;
        }
    }
    if (Rigidbody* rp = m.rigidbody.get()) {
        Rigidbody& r = *rp;  // on the mirror's object: its transform is t
        // pullPoses() records the version after writing a simulated pose, so the world's own
        // result is not sent back to it as a move by the game.
        if (r.body_ && r.epoch_ == epoch_ && t.version() != r.lastVersion_) {
            r.lastVersion_ = t.version();
            const Vec3 p = t.position();
            const Quat q = t.rotation();
            if (moved(p, r.lastPosition_) || turned(q, r.lastRotation_)) {
                if (r.isKinematic) {
                    w.movePosition(r.body_, p);
                    w.moveRotation(r.body_, q);
                } else {
                    w.setTransform(r.body_, p, q);  // the game moved a dynamic body by hand
                }
                r.lastPosition_ = p;
                r.lastRotation_ = q;
            }
        }
    }
    // The mirror's colliders all sit on its object: they share its transform and layer.
    const uint64_t version = t.version();
    const int layer = m.object->layer();
    for (size_t i = 0; i < m.colliders.size(); ++i) {
        Collider* cp = m.colliders[i].get();
        if (cp == nullptr) continue;
        Collider& c = *cp;
        if (!c.id_ || c.epoch_ != epoch_ || version == c.lastVersion_) continue;
        c.lastVersion_ = version;
        if (layer != c.lastLayer_) {
            c.lastLayer_ = layer;
            w.setLayer(c.id_, c.lastLayer_);
        }
        // Static colliders and those on the Rigidbody's own object move with their body as a
        // whole, so their offset needs no update.
        if (!c.compound_) continue;
        Rigidbody* rb = c.attachedRigidbody();
        if (rb == nullptr) continue;
        // Parts that animate under a body (heads, legs) carry their colliders along, moved
        // on the body in place.
        const Transform& bodyAt = rb->transform();
        const Quat inv = glm::inverse(bodyAt.rotation());
        const Vec3 relPos = inv * (t.position() - bodyAt.position());
        const Quat relRot = inv * t.rotation();
        // A changed transform need not mean a changed offset. If the body goes from (5,0,0) to
        // (6,0,0) and an unturned head from (5,1,0) to (6,1,0), relPos stays (0,1,0) and nothing
        // is sent.
        if (moved(relPos, c.lastOffset_) || turned(relRot, c.lastOffsetRot_)) {
            const ColliderDesc d = c.describe();
            // Built as in attach(): the part's place on the body, then the shape's own offset
            // turned with the part.
            w.setColliderOffset(c.id_, relPos + relRot * d.offset, relRot * d.offsetRotation);
            c.lastOffset_ = relPos;
            c.lastOffsetRot_ = relRot;
        }
    }
}

void PhysicsSystem::pullPoses() {
    PhysicsWorld& w = *world_;
    prune(bodies_);
    for (const Ref<Rigidbody>& ref : bodies_) {
        Rigidbody* r = ref.get();
        // Kinematic bodies are driven from the scene, so their pose is not read back, and sleeping
        // ones are passed over. A Rigidbody that has left but is still listed has no body_ and is
        // skipped.
        if (r == nullptr || !r->body_ || r->isKinematic || r->epoch_ != epoch_ || w.isSleeping(r->body_)) continue;
        const Vec3 p = w.position(r->body_);
        const Quat q = w.rotation(r->body_);
        r->transform().setPositionAndRotation(p, q);
        // Records what the transform gives back rather than p and q, together with its version, so
        // that the next pushMirror() sees nothing new.
        r->lastPosition_ = r->transform().position();
        r->lastRotation_ = r->transform().rotation();
        r->lastVersion_ = r->transform().version();
    }
}

namespace {
/// Tells everyone a notice about collider `self` goes to: its object and, when the body
/// sits higher up, the body's object; of their components, those that hear the notice.
template <class Fn>
void notify(Collider& self, Notice notice, Fn fn) {
    GameObject* receivers[2] = {&self.gameObject(), nullptr};
    // When the body is on the collider's own object the second slot stays empty, so no component
    // is told twice.
    if (Rigidbody* rb = self.attachedRigidbody(); rb && rb->gameObjectPtr() != self.gameObjectPtr())
        receivers[1] = rb->gameObjectPtr();
    for (GameObject* o : receivers) {
        if (o == nullptr || !o->activeInHierarchy()) continue;
        // Goes by index and reads the size again each time, because a handler may add or remove
        // components and so invalidate an iterator.
        for (size_t i = 0; i < o->components().size(); ++i) {
            Component& comp = *o->components()[i];
            if (comp.hears(notice) && !comp.removing() && comp.awoken()) fn(comp);
        }
    }
}

Notice collisionNotice(ContactPhase phase) {
    switch (phase) {
        case ContactPhase::Begin:
            return Notice::CollisionEnter;
        case ContactPhase::Stay:
            return Notice::CollisionStay;
        case ContactPhase::End:
            break;
    }
    return Notice::CollisionExit;
}

Notice triggerNotice(ContactPhase phase) {
    switch (phase) {
        case ContactPhase::Begin:
            return Notice::TriggerEnter;
        case ContactPhase::Stay:
            return Notice::TriggerStay;
        case ContactPhase::End:
            break;
    }
    return Notice::TriggerExit;
}
}  // namespace

void PhysicsSystem::deliver() {
    PhysicsWorld& w = *world_;
    // Handlers may reach the physics world (add or remove colliders, query): the events
    // are read from copies, kept between steps so they cost no allocation.
    std::vector<ContactEvent> contacts = std::move(deliveringContacts_);
    std::vector<TriggerEvent> triggers = std::move(deliveringTriggers_);
    contacts.assign(w.contactEvents().begin(), w.contactEvents().end());
    triggers.assign(w.triggerEvents().begin(), w.triggerEvents().end());
    for (const ContactEvent& e : contacts) {
        const Notice notice = collisionNotice(e.phase);
        // Asked before the lookups, so that events nobody listens for cost almost nothing.
        if (!Component::anyoneHears(notice)) continue;
        Collider* a = fromUserData<Collider>(e.a.userData);
        Collider* b = fromUserData<Collider>(e.b.userData);
        // Looked up anew for each event: a handler called for an earlier one may have destroyed
        // either collider.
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
            notify(self, notice, [&](Component& c) {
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
        // Each side gets the event from its own point of view. If `a` is told normal (0,1,0), `b`
        // is told (0,-1,0), and the relative velocity changes sign in the same way.
        tell(*a, *b, e.normal, e.relativeVelocity);
        tell(*b, *a, -e.normal, -e.relativeVelocity);
    }
    for (const TriggerEvent& e : triggers) {
        const Notice notice = triggerNotice(e.phase);
        if (!Component::anyoneHears(notice)) continue;  // a herd's senses overlap every step
        Collider* t = fromUserData<Collider>(e.trigger.userData);
        Collider* o = fromUserData<Collider>(e.other.userData);
        if (t == nullptr || o == nullptr) continue;
        auto tell = [&](Collider& self, Collider& other) {
            notify(self, notice, [&](Component& c) {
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
        // Both sides hear of the overlap: the trigger is told about the other collider, and the
        // other about the trigger.
        tell(*t, *o);
        tell(*o, *t);
    }
    // Hands the buffers back with their capacity for the next step.
    deliveringContacts_ = std::move(contacts);
    deliveringTriggers_ = std::move(triggers);
}

void PhysicsSystem::follow(Component& follower) {
    // Keeps a follower listed once; following again moves it to the end of the order.
    unfollow(follower);
    followers_.push_back(Ref<Component>(&follower));
}

void PhysicsSystem::unfollow(Component& follower) {
    followers_.erase(std::remove_if(followers_.begin(), followers_.end(),
                                    [&](const Ref<Component>& r) { return !r || r.get() == &follower; }),
                     followers_.end());
}

void PhysicsSystem::tellFollowers() {
    // Followers may leave while told (a limb's owner removed): walk a copy.
    const std::vector<Ref<Component>> followers = followers_;
    for (const Ref<Component>& ref : followers)
        if (auto* f = dynamic_cast<PhysicsStepFollower*>(ref.get())) f->afterPhysicsStep();
}

void PhysicsSystem::physicsStep(World&, float dt) {
    sync();
    // The world exists only once something has asked for it, so a scene without physics has
    // nothing to step.
    if (!world_) return;
    world_->step(dt);
    // Comes before followers and notices, so that their handlers see transforms that match the
    // finished step.
    pullPoses();
    if (!followers_.empty()) tellFollowers();
    deliver();
    synced_ = false;
}

}  // namespace ws
