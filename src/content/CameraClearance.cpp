/*
 * Shortens the line from the followed target to the camera when a large collider crosses it. Each
 * frame measures the full distance from the position the other cameras have just set, so it must
 * run after them. The distance used is carried between frames, which lets it shrink at once but
 * grow gradually.
 */
#include "content/CameraClearance.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Physics.h"
#include "rampage/SmoothFollow.h"
#include "rampage/ob.h"

bool CameraClearance::blocksView(const ws::Bounds& box) const {
    const ws::Vec3 size = box.size();
    return size.y >= solidHeight && std::max(size.x, size.z) >= solidWidth;
}

void CameraClearance::lateUpdate() {
    // The centre the camera placing it this frame works round.
    const SmoothFollow* chase = getComponent<SmoothFollow>();
    const ob* orbit = getComponent<ob>();
    const ws::GameObject* centre = nullptr;
    if (chase != nullptr && chase->enabled()) centre = chase->target.get();
    if (centre == nullptr && orbit != nullptr) centre = orbit->target.get();
    drawnIn_ = false;
    if (centre == nullptr) {
        // Negative means no earlier distance, so the next centre found is used without easing.
        shown_ = -1.f;
        return;
    }
    const ws::Vec3 from = centre->transform().position();
    const ws::Vec3 placed = transform().position();
    const ws::Vec3 line = placed - from;
    const float full = glm::length(line);
    if (full < 1e-3f) return;
    const ws::Vec3 dir = line / full;

    float wanted = full;
    for (const ws::RayHit& hit : ws::Physics::sphereCastAll(from, probeRadius, dir, full + margin, layers)) {
        if (hit.collider == nullptr || !blocksView(hit.collider->bounds())) continue;
        // The nearest blocker wins: with 10 m in full, a hit at 6 m gives 5.75 m, one at 1 m gives
        // 1.5 m.
        wanted = std::min(wanted, std::clamp(hit.distance - margin, minDistance, full));
    }
    if (shown_ < 0.f || wanted <= shown_) {
        shown_ = wanted;  // in at once: a frame inside a wall is a frame of wall
    } else {
        // The exponential keeps the pace independent of frame rate; at 3 per second, a 1/60 s
        // frame closes about 5% of the gap.
        const float k = 1.f - std::exp(-easeOut * ws::Time::deltaTime());
        shown_ = std::min(wanted, shown_ + (wanted - shown_) * k);
    }
    if (shown_ < full - 1e-3f) {
        drawnIn_ = true;
        transform().setPosition(from + dir * shown_);
    } else {
        shown_ = full;
    }
}
