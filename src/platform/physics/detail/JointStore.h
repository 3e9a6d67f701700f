#pragma once
#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "platform/base/HandlePool.h"
#include "platform/physics/JointDesc.h"
#include "platform/physics/PhysicsIds.h"

class btDiscreteDynamicsWorld;

namespace ws::detail {

struct WorldImpl;

/// One joint: what the game asked for and, while it can act, its Bullet constraint.
struct JointRecord {
    JointId id;
    JointDesc desc;
    std::unique_ptr<btTypedConstraint> constraint;
};

/// The joints of a world and the body pairs kept apart. A Bullet constraint holds its
/// bodies by reference, so it is taken down with either body's Bullet objects and made
/// again when they are rebuilt (type changes, collider changes).
class JointStore {
  public:
    JointId add(WorldImpl& world, const JointDesc& desc);
    void remove(WorldImpl& world, JointId id);
    const JointRecord* get(JointId id) const { return joints_.get(id); }
    size_t size() const { return joints_.size(); }

    /// Before the Bullet objects of body `index` go: its constraints leave the world.
    void detachBody(WorldImpl& world, uint32_t index);
    /// After they were made: the constraints that can act now are made again.
    void attachBody(WorldImpl& world, uint32_t index);
    /// The body is being destroyed: its joints and its kept-apart pairs go.
    void forgetBody(WorldImpl& world, uint32_t index);
    /// Takes every constraint out of the Bullet world (before it is torn down).
    void releaseAll(WorldImpl& world);

    /// Bodies a and b (record indices) kept apart by the game, or not.
    void setIgnored(WorldImpl& world, uint32_t a, uint32_t b, bool ignore);
    bool ignoredByGame(uint32_t a, uint32_t b) const { return ignoredPairs_.count(pairKey(a, b)) != 0; }
    /// What the pair filter asks: kept apart by the game or by a joint between them.
    bool ignored(uint32_t a, uint32_t b) const {
        if (ignoringBodies_.empty()) return false;
        const uint64_t key = pairKey(a, b);
        return ignoredPairs_.count(key) != 0 || joinedPairs_.count(key) != 0;
    }

  private:
    static uint64_t pairKey(uint32_t a, uint32_t b) {
        return a < b ? (uint64_t(a) << 32 | b) : (uint64_t(b) << 32 | a);
    }
    void build(WorldImpl& world, JointRecord& joint);
    void takeDown(WorldImpl& world, JointRecord& joint);
    /// Ends the broadphase pairs the two bodies' objects have now.
    static void dropPairs(WorldImpl& world, uint32_t a, uint32_t b);

    HandlePool<JointRecord, JointId> joints_;
    std::unordered_set<uint64_t> ignoredPairs_;
    /// Pairs joined without collideConnected, with their number of such joints.
    std::unordered_map<uint64_t, int> joinedPairs_;
    /// Bodies in either list (the filter's quick no).
    std::unordered_set<uint32_t> ignoringBodies_;
};

}  // namespace ws::detail
