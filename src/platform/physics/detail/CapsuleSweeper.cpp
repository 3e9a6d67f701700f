#include "platform/physics/detail/CapsuleSweeper.h"

#include <algorithm>

#include "platform/physics/detail/Convert.h"
#include "platform/physics/detail/QueryRunner.h"
#include "platform/physics/detail/WorldImpl.h"

namespace ws::detail {

namespace {
std::unique_ptr<btCapsuleShape> makeCapsule(float radius, float height) {
    return std::make_unique<btCapsuleShape>(radius, std::max(0.0f, height - 2.0f * radius));
}
}  // namespace

CapsuleSweeper::CapsuleSweeper(WorldImpl& world, float radius, float height)
    : world_(world), shape_(makeCapsule(radius, height)) {}

void CapsuleSweeper::resize(float radius, float height) { shape_ = makeCapsule(radius, height); }

bool CapsuleSweeper::sweep(const glm::vec3& from, const glm::vec3& delta, RaycastHit& hit) {
    return sweepNearest(world_, *shape_, from, delta, filter_, hit);
}

glm::vec3 CapsuleSweeper::depenetrate(const glm::vec3& at) {
    glm::vec3 p = at;
    for (int pass = 0; pass < 4; ++pass) {
        ProbeContact deepest;
        deepest.distance = -1e-4f;  // smaller overlaps are left to the skin
        bool found = false;
        overlapShape(world_, *shape_, btTransform(btQuaternion::getIdentity(), toBt(p)), filter_,
                     0.0f, [&](const ProbeContact& c) {
                         if (c.distance < deepest.distance) {
                             deepest = c;
                             found = true;
                         }
                     });
        if (!found) break;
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
