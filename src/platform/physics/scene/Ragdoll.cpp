/*
 * Switches a character's limbs between following the animation and being driven by physics. While
 * animated, each fixed update makes sure the wanted bodies exist, records the bones' poses and
 * steers kinematic bodies after the parts. Taking over makes the bodies dynamic, with velocities
 * worked out from the recorded poses; after each physics step their poses are then written back to
 * the parts. The run-time list matches the bone list by index, and the rest pose must be learned
 * before any body or joint is built.
 */
#include "platform/physics/scene/Ragdoll.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/scene/Collider.h"

namespace ws {

WS_DEFINE_OPERATIONS(Ragdoll, t.add("takeOver", static_cast<void (Ragdoll::*)()>(&Ragdoll::takeOver));
                     t.add("giveBack", &Ragdoll::giveBack);)

namespace {

/// How far back the velocity a bone keeps on take-over is measured: long enough to
/// smooth frames that ran several physics steps on one animated pose, short enough to be
/// the motion of the moment.
constexpr double kVelocityWindow = 0.1;
/// Kept samples are at least this far apart: tiny slow-motion steps refresh the newest one
/// instead of filling the window with thousands of copies of one animated pose.
constexpr double kSampleSpacing = 0.01;
constexpr size_t kMaxSamples = 16;

Vec3 absScale(const GameObject& o) {
    return glm::abs(o.transform().lossyScale());
}

/// The turn that takes the joint's X axis onto `axis`.
Quat axisFrame(const Vec3& axis) {
    const float len = glm::length(axis);
    if (!(len > 1e-5f)) return Quat(1.f, 0.f, 0.f, 0.f);
    return glm::rotation(Vec3(1.f, 0.f, 0.f), axis / len);
}

}  // namespace

// Drops the body and joint ids of an earlier scene before handing out the world. Offsets and joint
// frames stay, so prepare() can rebuild the bodies without learning the rest pose again.
PhysicsWorld* Ragdoll::world() {
    PhysicsSystem* p = PhysicsSystem::get();
    if (p == nullptr) return nullptr;
    if (rt_.epoch != p->epoch()) {
        // A new scene started a fresh physics world: the old ids name nothing in it.
        for (Live& l : rt_.live) l.body = {}, l.joint = {};
        rt_.epoch = p->epoch();
    }
    return &p->physicsWorld();
}

BodyId Ragdoll::boneBody(size_t i) const {
    return i < rt_.live.size() ? rt_.live[i].body : BodyId{};
}

GameObject* Ragdoll::partOfBody(BodyId body) const {
    // Bones without a body hold a null id, so a null `body` would match the first of them.
    if (!body) return nullptr;
    for (size_t i = 0; i < rt_.live.size() && i < bones.size(); ++i)
        if (rt_.live[i].body == body) return bones[i].part.get();
    return nullptr;
}

// `userData` is the id().key() that createBodies() puts on bodies and colliders; it is split into
// its low and high 32 bits. A null lookup passes through both casts as nullptr.
Ragdoll* Ragdoll::ownerOf(uint64_t userData) {
    const ObjectId id{uint32_t(userData & 0xFFFFFFFFu), uint32_t(userData >> 32)};
    return dynamic_cast<Ragdoll*>(static_cast<Component*>(Object::lookup(id)));
}

// Runs once per component and sizes the run-time list to `bones`. `bones` must not grow
// afterwards, because createBodies() indexes the run-time data by bone without a range check.
void Ragdoll::learnRestPose() {
    rt_.live.assign(bones.size(), Live{});
    rt_.restKnown = true;
    for (size_t i = 0; i < bones.size(); ++i) {
        RagdollBone& b = bones[i];
        GameObject* part = b.part.get();
        if (part == nullptr) {
            log("Ragdoll on \"", gameObject().name(), "\": bone ", i, " has no part; left out");
            continue;
        }
        // The parent's offset is read further down, so it must be filled in already, and
        // afterPhysicsStep() relies on the same order. Bone 2 with parent 2 or 5 becomes a root.
        if (b.parent >= int(i)) {
            log("Ragdoll on \"", gameObject().name(), "\": bone ", i, " (\"", part->name(),
                "\") must come after its parent; it hangs free");
            b.parent = -1;
        }
        Live& l = rt_.live[i];
        // Scaled here, so bodyPosition() only has to rotate it: a centre of (0, -0.25, 0) on a
        // part scaled by 2 gives (0, -0.5, 0).
        l.offset = b.center * absScale(*part);
        if (b.parent < 0 || bones[size_t(b.parent)].part.get() == nullptr) continue;
        const GameObject& parent = *bones[size_t(b.parent)].part;
        // The joint sits at this part's origin. Both frames are worked out from the pose the
        // model has now, so the limits count from it.
        Vec3 axis = b.joint == JointType::Hinge ? b.hingeAxis : b.twistAxis;
        if (b.joint == JointType::ConeTwist && !(glm::length(axis) > 1e-5f))
            axis = glm::length(b.center) > 1e-5f ? b.center : Vec3(0.f, -1.f, 0.f);
        const Quat frame = axisFrame(axis);
        l.ownFrame.position = -l.offset;
        l.ownFrame.rotation = frame;
        const Quat parentInv = glm::inverse(parent.transform().rotation());
        const Vec3 relPos = parentInv * (part->transform().position() - parent.transform().position());
        const Quat relRot = parentInv * part->transform().rotation();
        // Moves the joint from the parent's origin to its centre of mass: (0.1, -0.3, 0) with a
        // parent offset of (0, 0.1, 0) becomes (0.1, -0.4, 0). The rotation below makes both
        // frames coincide in the rest pose.
        l.parentFrame.position = relPos - rt_.live[size_t(b.parent)].offset;
        l.parentFrame.rotation = relRot * frame;
    }
}

Vec3 Ragdoll::bodyPosition(size_t i) const {
    const Transform& t = bones[i].part->transform();
    return t.position() + t.rotation() * rt_.live[i].offset;
}

Quat Ragdoll::bodyRotation(size_t i) const {
    return bones[i].part->transform().rotation();
}

// True means there is a physics world, not that there are bodies: none are made while animated
// with `kinematicWhileAnimated` off. A ragdoll enabled again while limp gets dynamic bodies at
// once.
bool Ragdoll::prepare() {
    PhysicsWorld* w = world();
    if (w == nullptr) return false;
    if (!rt_.restKnown) learnRestPose();
    const bool wanted = limp_ || kinematicWhileAnimated;
    const bool missing = std::any_of(rt_.live.begin(), rt_.live.end(), [&](const Live& l) { return !l.body; });
    if (wanted && missing) createBodies(limp_ ? BodyType::Dynamic : BodyType::Kinematic);
    return true;
}

void Ragdoll::createBodies(BodyType type) {
    PhysicsWorld& w = *world();
    float shares = 0.f;
    for (const RagdollBone& b : bones) shares += std::max(b.massShare, 0.f);
    const bool even = !(shares > 0.f);  // no usable shares: the mass is split evenly
    if (even) shares = float(std::max<size_t>(bones.size(), 1));
    for (size_t i = 0; i < bones.size(); ++i) {
        const RagdollBone& b = bones[i];
        Live& l = rt_.live[i];
        GameObject* part = b.part.get();
        if (part == nullptr || l.body) continue;
        BodyDesc d;
        d.type = type;
        d.position = bodyPosition(i);
        d.rotation = bodyRotation(i);
        // Negative shares count as zero. With 70 kg and shares 1, 1 and 2 the bones get 17.5, 17.5
        // and 35 kg; the floor keeps a zero share from giving a massless body.
        const float share = even ? 1.f : std::max(b.massShare, 0.f);
        d.mass = std::max(totalMass * share / shares, 0.05f);
        d.drag = drag;
        d.angularDrag = angularDrag;
        d.friction = 0.8f;
        d.userData = id().key();
        l.body = w.createBody(d);
        const Vec3 s = absScale(*part);
        ColliderDesc c;
        if (b.shape == RagdollShape::Box) {
            c = ColliderDesc::box(glm::max(b.size * s * 0.5f, Vec3(0.01f)));
        } else {
            // The length is never below the diameter: at scale 1, 0.2 across and 0.5 long gives
            // radius 0.1 and length 0.5, while a length of 0.1 is raised to 0.2, a ball.
            const float r = std::max(b.size.x * std::max(s.x, s.z) * 0.5f, 0.01f);
            c = ColliderDesc::capsule(r, std::max(b.size.y * s.y, 2.f * r));
        }
        c.layer = part->layer();
        c.userData = id().key();
        w.addCollider(l.body, c);
    }
    // A second pass, because a joint needs both bodies. A bone whose parent has none stays
    // unjoined.
    for (size_t i = 0; i < bones.size(); ++i) {
        const RagdollBone& b = bones[i];
        Live& l = rt_.live[i];
        if (b.parent < 0 || !l.body || l.joint) continue;
        const Live& p = rt_.live[size_t(b.parent)];
        if (!p.body) continue;
        JointDesc j;
        j.type = b.joint;
        j.bodyA = p.body;
        j.bodyB = l.body;
        j.frameA = l.parentFrame;
        j.frameB = l.ownFrame;
        j.swingY = b.swingY;
        j.swingZ = b.swingZ;
        j.twist = b.twist;
        j.low = b.low;
        j.high = b.high;
        l.joint = w.addJoint(j);
    }
    keepApartFromCharacter();
}

void Ragdoll::destroyBodies() {
    PhysicsSystem* p = PhysicsSystem::get();
    const bool live = p != nullptr && rt_.epoch == p->epoch();
    for (Live& l : rt_.live) {
        if (live && l.body) p->physicsWorld().destroyBody(l.body);  // its joints go with it
        l.body = {};
        l.joint = {};
    }
}

// Covers colliders on this object, below it and on its ancestors, but not on the ancestors' other
// children. It works on the bodies of the moment, so it has to run again after bodies are made.
void Ragdoll::keepApartFromCharacter() {
    PhysicsWorld* w = world();
    if (w == nullptr) return;
    PhysicsSystem::get()->sync();  // colliders waiting to join have their bodies after this
    std::vector<Collider*> colliders = gameObject().getComponentsInChildren<Collider>(true);
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent())
        for (Collider* c : t->gameObject().getComponents<Collider>()) colliders.push_back(c);
    for (Collider* c : colliders) {
        if (!c->physicsId() || !w->isValid(c->physicsId())) continue;
        const BodyId other = w->colliderBody(c->physicsId());
        for (const Live& l : rt_.live)
            if (l.body && l.body != other) w->setIgnoreCollision(l.body, other, true);
    }
}

void Ragdoll::start() {
    prepare();
}

void Ragdoll::onEnable() {
    if (PhysicsSystem* p = PhysicsSystem::get()) p->follow(*this);
    if (started()) prepare();
}

void Ragdoll::onDisable() {
    if (PhysicsSystem* p = PhysicsSystem::get()) p->unfollow(*this);
    destroyBodies();
    // Poses from before the pause would otherwise count towards the velocity at the next
    // take-over.
    for (Live& l : rt_.live) l.samples.clear();
}

void Ragdoll::onDestroy() {
    onDisable();
}

void Ragdoll::sample() {
    const double now = world() ? Component::world().clock().fixedTime : 0.0;
    for (size_t i = 0; i < bones.size() && i < rt_.live.size(); ++i) {
        if (!bones[i].part) continue;
        std::deque<Sample>& s = rt_.live[i].samples;
        // Measured from the second newest sample, as the newest is the one to be replaced. With
        // steps of 0.004 s after a sample at 0, 0.004 gives way to 0.008, and 0.012 is added
        // beside it.
        const bool crowded = s.size() >= 2 && now - s[s.size() - 2].time < kSampleSpacing;
        if (!s.empty() && (now <= s.back().time || crowded)) s.pop_back();
        // The front is dropped only while the sample after it is itself a full window old, so
        // trimming by age never shortens the span below the window.
        s.push_back({now, bodyPosition(i), bodyRotation(i)});
        while (s.size() > kMaxSamples || (s.size() > 2 && now - s[1].time >= kVelocityWindow)) s.pop_front();
    }
}

// Averages over the whole kept span: 0.2 m in 0.1 s gives 2 m/s. With fewer than two samples the
// bone starts at rest.
void Ragdoll::velocityOf(const Live& bone, Vec3& linear, Vec3& angular) const {
    linear = Vec3(0.f);
    angular = Vec3(0.f);
    if (bone.samples.size() < 2) return;
    const Sample& a = bone.samples.front();
    const Sample& b = bone.samples.back();
    const double dt = b.time - a.time;
    if (!(dt > 1e-6)) return;
    linear = (b.position - a.position) / float(dt);
    Quat turn = b.rotation * glm::inverse(a.rotation);
    if (turn.w < 0.f) turn = -turn;  // the short way round
    // w is the cosine of half the angle, and rounding can lift it just above 1, where acos gives
    // NaN. A quarter turn (w about 0.707) in 0.1 s gives about 15.7 rad/s.
    const float angle = 2.f * std::acos(std::min(turn.w, 1.f));
    const Vec3 axis(turn.x, turn.y, turn.z);
    if (angle > 1e-6f && glm::length(axis) > 1e-9f) angular = glm::normalize(axis) * (angle / float(dt));
}

void Ragdoll::followParts(bool teleport) {
    PhysicsWorld* w = world();
    if (w == nullptr) return;
    for (size_t i = 0; i < bones.size() && i < rt_.live.size(); ++i) {
        const Live& l = rt_.live[i];
        if (!l.body || !bones[i].part) continue;
        if (teleport) {
            w->setTransform(l.body, bodyPosition(i), bodyRotation(i));
        } else {
            w->movePosition(l.body, bodyPosition(i));
            w->moveRotation(l.body, bodyRotation(i));
        }
    }
}

void Ragdoll::fixedUpdate() {
    if (limp_ || !prepare()) return;
    // Recorded even when the bones have no bodies, so that takeOver() still has a motion to pass
    // on. prepare() comes first because the poses need the learned offsets.
    sample();
    if (kinematicWhileAnimated) followParts(false);
}

void Ragdoll::takeOver() {
    takeOver(Vec3(0.f), Vec3(0.f));
}

void Ragdoll::takeOver(const Vec3& impulse, const Vec3& point) {
    if (limp_) return;
    // Checked before anything is switched off, so a failed take-over leaves the character as it
    // was.
    if (!prepare()) {
        log("Ragdoll on \"", gameObject().name(), "\": no physics to take over with");
        return;
    }
    rt_.wasEnabled.assign(disableOnTakeOver.size(), false);
    for (size_t i = 0; i < disableOnTakeOver.size(); ++i) {
        Component* c = disableOnTakeOver[i].get();
        // Components that were already off are not marked, so giveBack() leaves them off. The
        // marks go by index: the list must keep its order in between.
        if (c == nullptr || !c->enabled()) continue;
        rt_.wasEnabled[i] = true;
        c->setEnabled(false);
    }
    limp_ = true;
    PhysicsWorld& w = *world();
    const bool hadBodies = std::any_of(rt_.live.begin(), rt_.live.end(), [](const Live& l) { return bool(l.body); });
    if (!hadBodies) createBodies(BodyType::Kinematic);
    for (size_t i = 0; i < bones.size(); ++i) {
        Live& l = rt_.live[i];
        if (!l.body || !bones[i].part) continue;
        // A kinematic body may still be where the last fixed update sent it, so it is first put on
        // the part's present pose.
        w.setTransform(l.body, bodyPosition(i), bodyRotation(i));
        w.setBodyType(l.body, BodyType::Dynamic);
        Vec3 linear, angular;
        velocityOf(l, linear, angular);
        w.setLinearVelocity(l.body, linear);
        w.setAngularVelocity(l.body, angular);
        l.samples.clear();
    }
    // What the switched-off components leave behind (a capsule now standing alone) keeps
    // out of the limbs' way too.
    keepApartFromCharacter();
    if (glm::length(impulse) > 0.f) {
        size_t nearest = bones.size();
        float best = 0.f;
        for (size_t i = 0; i < bones.size(); ++i) {
            if (!rt_.live[i].body) continue;
            // Nearness is measured to the centre of mass, not to the limb's surface; on a tie the
            // earlier bone wins.
            const float d = glm::length(w.position(rt_.live[i].body) - point);
            if (nearest == bones.size() || d < best) nearest = i, best = d;
        }
        if (nearest < bones.size()) w.addForceAtPosition(rt_.live[nearest].body, impulse, point, ForceMode::Impulse);
    }
}

void Ragdoll::giveBack() {
    if (!limp_) return;
    // Cleared before the components are switched on again, so they already see isLimp() as false.
    limp_ = false;
    if (PhysicsWorld* w = world()) {
        for (Live& l : rt_.live) {
            if (!l.body) continue;
            // Bodies that stay keep their joints too, ready for the next take-over.
            if (kinematicWhileAnimated) {
                w->setBodyType(l.body, BodyType::Kinematic);
            } else {
                w->destroyBody(l.body);
                l.body = {};
                l.joint = {};
            }
        }
    }
    for (size_t i = 0; i < disableOnTakeOver.size() && i < rt_.wasEnabled.size(); ++i)
        if (Component* c = disableOnTakeOver[i].get(); c && rt_.wasEnabled[i]) c->setEnabled(true);
    rt_.wasEnabled.clear();
    // The animation poses the parts from here on; the kinematic bodies join them where
    // they are without a sweep through the lying body's surroundings.
    if (kinematicWhileAnimated && world() != nullptr) {
        followParts(true);
        keepApartFromCharacter();
    }
}

void Ragdoll::afterPhysicsStep() {
    if (!limp_) return;
    PhysicsWorld* w = world();
    if (w == nullptr) return;
    // Parents first: placing a part moves its children with it, and each child is placed
    // after, from its own body.
    std::vector<char> placed(bones.size(), 0);
    for (size_t i = 0; i < bones.size() && i < rt_.live.size(); ++i) {
        const Live& l = rt_.live[i];
        GameObject* part = bones[i].part.get();
        if (!l.body || part == nullptr) continue;
        const int parent = bones[i].parent;
        const bool parentPlaced = parent >= 0 && placed[size_t(parent)];
        // A sleeping body has not moved, so its part can stay, unless the parent was just placed
        // and carried the part along; then it must be set back onto its body.
        if (w->isSleeping(l.body) && !parentPlaced) continue;
        const Quat q = w->rotation(l.body);
        // Undoes bodyPosition(): an unrotated body at height 1 with an offset of (0, -0.25, 0)
        // puts the part's origin at height 1.25.
        part->transform().setPositionAndRotation(w->position(l.body) - q * l.offset, q);
        placed[i] = 1;
    }
}

}  // namespace ws
