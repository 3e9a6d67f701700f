/*
 * Answers a character capsule's movement questions with Bullet shape queries against the world.
 * `resize` builds the full capsule for `sweep` and `depenetrate`, and the end sphere with its
 * offset for `sweepVertical`. The queries share `filter_`, which outlives a resize.
 */
#include "platform/physics/detail/CapsuleSweeper.h"

#include <algorithm>

#include "platform/physics/detail/Convert.h"
#include "platform/physics/detail/QueryRunner.h"
#include "platform/physics/detail/WorldImpl.h"

namespace ws::detail {

namespace {
// Bullet's capsule height leaves out the two caps: radius 0.4 and height 1.8 give a cylinder of
// 1.0. A height below two radii clamps to 0, which is a sphere.
std::unique_ptr<btCapsuleShape> makeCapsule(float radius, float height) {
    return std::make_unique<btCapsuleShape>(radius, std::max(0.0f, height - 2.0f * radius));
}
}  // namespace

CapsuleSweeper::CapsuleSweeper(WorldImpl& world, float radius, float height) : world_(world) {
    resize(radius, height);
}

// The three members describe one capsule and must change together, or vertical sweeps would
// disagree with the others.
void CapsuleSweeper::resize(float radius, float height) {
    shape_ = makeCapsule(radius, height);
    end_ = std::make_unique<btSphereShape>(radius);
    halfCylinder_ = std::max(0.0f, height * 0.5f - radius);
}

bool CapsuleSweeper::sweepVertical(const glm::vec3& from, float dy, RaycastHit& hit) {
    const glm::vec3 end = from + glm::vec3(0.0f, dy > 0.0f ? halfCylinder_ : -halfCylinder_, 0.0f);
    return sweepNearest(world_, *end_, end, glm::vec3(0.0f, dy, 0.0f), filter_, hit);
}

bool CapsuleSweeper::sweep(const glm::vec3& from, const glm::vec3& delta, RaycastHit& hit) {
    return sweepNearest(world_, *shape_, from, delta, filter_, hit);
}

glm::vec3 CapsuleSweeper::depenetrate(const glm::vec3& at, bool statics) {
    QueryFilter filter = filter_;
    filter.hitStatic = statics;
    glm::vec3 p = at;
    for (int pass = 0; pass < 4; ++pass) {
        ProbeContact deepest;
        deepest.distance = -1e-4f;  // smaller overlaps are left to the skin
        bool found = false;
        overlapShape(world_, *shape_, btTransform(btQuaternion::getIdentity(), toBt(p)), filter, 0.0f,
                     [&](const ProbeContact& c) {
                         if (c.distance < deepest.distance) {
                             deepest = c;
                             found = true;
                         }
                     });
        if (!found) break;
        // An overlap of 0.02 (distance -0.02) moves the capsule 0.0201 along the normal, just
        // clear of that contact. The next pass then measures again from the new place, and after
        // four passes some overlap may remain.
        p += deepest.normal * (-deepest.distance + 1e-4f);
    }
    return p;
}

std::optional<glm::vec3> CapsuleSweeper::surfaceBelow(const glm::vec3& point, float length) const {
    RaycastHit hit;
    if (!rayFirst(world_, point, glm::vec3(0.0f, -1.0f, 0.0f), length, filter_, hit)) {
        return std::nullopt;
    }
    return hit.normal;
}

}  // namespace ws::detail
