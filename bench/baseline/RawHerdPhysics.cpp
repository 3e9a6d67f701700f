/*
 * Mirrors a herd in a Bullet world of its own and tracks which objects touch. The constructor sets
 * up the layer table, pair filter and terrain; add builds a kinematic body and a trigger per
 * animal; move places both for the next step; step simulates, gathers touching pairs from the
 * contact manifolds and counts the differences from the step before. Bullet holds raw pointers to
 * the shapes, motion states and objects, so Impl owns them and takes the objects out of the world
 * before they are freed.
 */
#include "baseline/RawHerdPhysics.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/physics/TerrainData.h"

namespace ws {
namespace {

btVector3 bt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
btTransform bt(const glm::vec3& p, const glm::quat& q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), bt(p));
}

std::unique_ptr<btCollisionShape> shapeOf(const ColliderDesc& d) {
    switch (d.shape) {
        case ColliderShape::Sphere:
            return std::make_unique<btSphereShape>(d.radius);
        case ColliderShape::Capsule:
            // The description's height includes both caps, Bullet's only the stretch between their
            // centres: height 2 with radius 0.5 gives 1. The clamp keeps a capsule shorter than
            // its caps from getting a negative length.
            return std::make_unique<btCapsuleShape>(d.radius, std::max(0.0f, d.height - 2.0f * d.radius));
        default: {
            auto box = std::make_unique<btBoxShape>(bt(d.halfExtents));
            const float smallest = std::min({d.halfExtents.x, d.halfExtents.y, d.halfExtents.z});
            // Caps the margin at a quarter of the smallest half extent, so a thin box is not all
            // margin: 0.1 gives 0.025, while 0.16 and above give 0.04.
            box->setMargin(std::min(0.04f, smallest * 0.25f));
            return box;
        }
    }
}

bool bothStill(const btCollisionObject& a, const btCollisionObject& b) {
    // Still means not dynamic: a kinematic body counts even while it is being moved.
    return a.isStaticOrKinematicObject() && b.isStaticOrKinematicObject();
}
bool isTrigger(const btCollisionObject& o) {
    return (o.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

/// The layer table through Bullet's group and mask, plus: two bodies that are not
/// dynamic meet only when one is a trigger, and two static ones never.
struct LayerFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // Both sides must accept the other, so a table entry set in one direction only gives no
        // pair.
        if ((p0->m_collisionFilterGroup & p1->m_collisionFilterMask) == 0 ||
            (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) == 0)
            return false;
        const auto& a = *static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto& b = *static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (!bothStill(a, b)) return true;
        // Reached only when neither body is dynamic. Solid hit zones therefore pair with neither
        // the ground nor each other, only with triggers.
        if (a.isStaticObject() && b.isStaticObject()) return false;
        return isTrigger(a) || isTrigger(b);
    }
};

// Members are destroyed in reverse order, so the body and the sense go before the shapes and
// motion state they point to. Heap ownership also keeps the addresses Bullet holds valid when the
// vector of animals grows and moves its elements.
struct Animal {
    std::unique_ptr<btCompoundShape> compound;
    std::vector<std::unique_ptr<btCollisionShape>> zoneShapes;
    std::vector<btTransform> zoneCentres;
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCollisionShape> senseShape;
    btTransform senseCentre;
    std::unique_ptr<btCollisionObject> sense;
};

}  // namespace

struct RawHerdPhysics::Impl {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    LayerFilter filter;
    std::array<uint32_t, 32> collides{};
    std::shared_ptr<const TerrainData> groundData;
    std::unique_ptr<btHeightfieldTerrainShape> groundShape;
    std::unique_ptr<btCollisionObject> ground;
    std::vector<Animal> animals;

    // Merges the table rows of every layer set in `bits`, since a body with zones on several
    // layers has a single mask: with layers 2 and 5 it may meet whatever either row allows.
    uint32_t rowsOf(uint32_t bits) const {
        uint32_t out = 0;
        for (int n = 0; n < 32; ++n)
            if (bits & (1u << n)) out |= collides[size_t(n)];
        return out;
    }
    // The animals and the ground are declared after the world and so are freed before it, yet the
    // world's destructor still walks the objects it holds. Removing them here keeps it off freed
    // memory.
    ~Impl() {
        for (Animal& a : animals) {
            world.removeCollisionObject(a.sense.get());
            world.removeRigidBody(a.body.get());
        }
        if (ground) world.removeCollisionObject(ground.get());
    }
};

RawHerdPhysics::RawHerdPhysics(std::shared_ptr<const TerrainData> groundData, int groundLayer,
                               const std::array<uint32_t, 32>& collides)
    : impl_(std::make_unique<Impl>()) {
    Impl& m = *impl_;
    m.collides = collides;
    // Pairs are filtered as they form, so the callback has to be in place before the first object
    // is added.
    m.world.getPairCache()->setOverlapFilterCallback(&m.filter);
    m.world.setGravity(btVector3(0, -9.81f, 0));
    m.groundData = std::move(groundData);
    const TerrainData& t = *m.groundData;
    // The shape reads the heights in place without copying them, which is why Impl holds on to
    // groundData.
    m.groundShape = std::make_unique<btHeightfieldTerrainShape>(t.samplesX(), t.samplesZ(), t.heights().data(),
                                                                t.minHeight(), t.maxHeight(), 1, false);
    m.groundShape->setLocalScaling(btVector3(t.cellSize().x, 1.0f, t.cellSize().y));
    m.groundShape->buildAccelerator();
    m.ground = std::make_unique<btCollisionObject>();
    // Bullet centres a heightfield on its extents, in height too, while the terrain's position is
    // its corner. Heights from 0 to 3 lift the object by 1.5, which puts height 0 back at the
    // terrain's own level.
    const btVector3 centre(t.width() * 0.5f, (t.minHeight() + t.maxHeight()) * 0.5f, t.length() * 0.5f);
    m.ground->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(t.position()) + centre));
    m.ground->setCollisionShape(m.groundShape.get());
    m.ground->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    const uint32_t bit = 1u << groundLayer;
    m.world.addCollisionObject(m.ground.get(), int(bit), int(m.rowsOf(bit)));
}

RawHerdPhysics::~RawHerdPhysics() = default;

int RawHerdPhysics::add(const std::vector<ColliderDesc>& zones, const ColliderDesc& sense, int bodyLayerBits) {
    Impl& m = *impl_;
    Animal a;
    a.compound = std::make_unique<btCompoundShape>(true, int(zones.size()));
    for (const ColliderDesc& z : zones) {
        a.zoneShapes.push_back(shapeOf(z));
        a.zoneCentres.push_back(bt(z.offset, z.offsetRotation));
        a.compound->addChildShape(a.zoneCentres.back(), a.zoneShapes.back().get());
    }
    a.motion = std::make_unique<btDefaultMotionState>();
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, a.motion.get(), a.compound.get());
    a.body = std::make_unique<btRigidBody>(info);
    a.body->setCollisionFlags(a.body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bullet reads a kinematic body's motion state only while the body is not asleep; if it slept,
    // later moves would have no effect.
    a.body->forceActivationState(DISABLE_DEACTIVATION);
    const uint32_t bits = uint32_t(bodyLayerBits);
    m.world.addRigidBody(a.body.get(), int(bits), int(m.rowsOf(bits)));

    a.senseShape = shapeOf(sense);
    a.senseCentre = bt(sense.offset, sense.offsetRotation);
    a.sense = std::make_unique<btCollisionObject>();
    a.sense->setCollisionShape(a.senseShape.get());
    a.sense->setWorldTransform(a.senseCentre);
    a.sense->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    a.sense->forceActivationState(DISABLE_DEACTIVATION);
    const uint32_t senseBit = 1u << sense.layer;
    m.world.addCollisionObject(a.sense.get(), int(senseBit), int(m.rowsOf(senseBit)));
    m.animals.push_back(std::move(a));
    return int(m.animals.size()) - 1;
}

// `zones` must hold a pose for every zone given to add, in the same order; the compound's child
// count decides how many are read.
void RawHerdPhysics::move(int index, const Pose& root, const Pose* zones) {
    Animal& a = impl_->animals[size_t(index)];
    const btTransform at = bt(root.position, root.rotation);
    a.motion->setWorldTransform(at);
    const btTransform toLocal = at.inverse();
    const int n = a.compound->getNumChildShapes();
    for (int i = 0; i < n; ++i) {
        // Read right to left: the centre on the zone, the zone in the world, then into the root's
        // space. Unrotated, a root at x 10, a zone at 12 and an offset of 0.5 put the child at
        // 2.5.
        const btTransform local = toLocal * bt(zones[i].position, zones[i].rotation) * a.zoneCentres[size_t(i)];
        // Bounds once, with the last child.
        a.compound->updateChildTransform(i, local, i + 1 == n);
    }
    // The trigger has no motion state, so its transform is set directly.
    a.sense->setWorldTransform(at * a.senseCentre);
}

void RawHerdPhysics::step(float dt) {
    Impl& m = *impl_;
    m.world.stepSimulation(dt, 1, dt);
    current_.clear();
    const int manifolds = m.dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* mf = m.dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = mf->getBody0();
        const btCollisionObject* o1 = mf->getBody1();
        const bool trigger = isTrigger(*o0) || isTrigger(*o1);
        for (int p = 0; p < mf->getNumContacts(); ++p) {
            const float distance = mf->getContactPoint(p).getDistance();
            // A manifold may hold points that are still apart. A gap of 0.005 counts as touching
            // for a solid pair but not for a trigger, and one point is enough.
            if (trigger ? distance <= 0.0f : distance <= 0.01f) {
                // Ordering the addresses makes (a, b) and (b, a) the same pair.
                current_.emplace_back(std::min<const void*>(o0, o1), std::max<const void*>(o0, o1));
                break;
            }
        }
    }
    std::sort(current_.begin(), current_.end());
    current_.erase(std::unique(current_.begin(), current_.end()), current_.end());
    // Begun and ended pairs: what is in one list and not in the other.
    size_t i = 0, j = 0, changes = 0;
    // Needs both lists sorted and free of repeats. With A, B before and B, C now, A ended, B is
    // skipped and C began: 2 changes.
    while (i < previous_.size() || j < current_.size()) {
        if (j < current_.size() && (i == previous_.size() || current_[j] < previous_[i])) {
            ++changes, ++j;
        } else if (i < previous_.size() && (j == current_.size() || previous_[i] < current_[j])) {
            ++changes, ++i;
        } else {
            ++i, ++j;
        }
    }
    changes_ = changes;
    // The new list becomes the one touchingPairs reports, and the old buffer is reused by the next
    // step.
    previous_.swap(current_);
}

}  // namespace ws
