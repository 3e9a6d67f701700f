// Tilting to the slope of the ground, the dust of a run, and the debugging marker and
// path line.
#include "creatures/animals/AIGorilla.h"
#include "platform/anim/scene/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/nav/scene/NavMeshAgent.h"
#include "platform/physics/scene/Terrain.h"

namespace {
/// The shortest turn that takes `from` onto `to` (both unit length).
ws::Quat fromToRotation(const ws::Vec3& from, const ws::Vec3& to) {
    // For unit vectors the dot product is the cosine of the angle between them.
    const float d = glm::dot(from, to);
    if (d > 0.99999f) return ws::Quat(1, 0, 0, 0);
    // Opposite vectors have a zero cross product and so give no axis; a half turn about the right
    // axis is used instead.
    if (d < -0.99999f) return ws::angleAxis(180.f, ws::kRight);
    // Adding 1 to the cosine yields the half-angle quaternion once normalised. At 90 degrees d is
    // 0 and the cross product has length 1, so w becomes about 0.707, the cosine of 45 degrees.
    return glm::normalize(ws::Quat(1.f + d, glm::cross(from, to)));
}
}  // namespace

void AIGorilla::CalculateRotation() {
    const ws::Terrain* t = terrain.get();
    if (t == nullptr) return;
    const ws::Vec3 size = t->size();
    // Both sizes are divisors below. Every early return leaves the previous normal in place.
    if (size.x <= 0.f || size.z <= 0.f) return;
    const ws::Vec3 rel = transform().position() - t->position();
    // The normal is looked up by fractions of the terrain's size: 50 m into a 200 m wide terrain
    // gives 0.25.
    terrainNormal_ = t->interpolatedNormal(rel.x / size.x, rel.z / size.z);
}

void AIGorilla::AlignNavMesh() {
    if (!terrain) return;
    CalculateRotation();
    if (navMeshAgent) {
        ws::Vec3 dir = navMeshAgent->steeringTarget() - transform().position();
        // The heading is flattened so that the tilt comes from the ground normal alone.
        dir.y = 0.f;
        // Vectors close to zero cannot be normalised reliably, so the last good target rotation is
        // kept.
        if (glm::length(dir) > 0.1f && glm::length(terrainNormal_) > 0.1f)
            originalLookRotation =
                fromToRotation(ws::kUp, glm::normalize(terrainNormal_)) * ws::lookRotation(glm::normalize(dir));
    }
    // Each frame covers a share of the remaining turn: at 0.03 s per frame that is 0.03 / 0.6, or
    // 5 percent.
    transform().setRotation(ws::slerp(transform().rotation(), originalLookRotation, ws::Time::deltaTime() / 0.6f));
}

void AIGorilla::dustStep() {
    ws::ParticleSystem* dust = dustClone.get();
    if (!useAnimations || !useDustEffect || dust == nullptr) return;
    const bool running = clipPlaying(runAnimation);
    dust->emissionRate = running ? 10.f : 0.f;
    // The run clip may be playing while the animal waits for its herd or barely moves, and then no
    // dust is raised.
    if (!running || waitingForHerd || velocity <= 0.05f) dust->emissionRate = 0.f;
}

void AIGorilla::moveMarker(const ws::Vec3& at) {
    if (ws::GameObject* m = currentWaypoint.get()) m->transform().setPosition(at);
}

void AIGorilla::GetPath() {
    if (!navMeshAgent) return;
    if (ws::GameObject* marker = currentWaypoint.get()) {
        ws::NavPath toMarker;
        navMeshAgent->calculatePath(marker->transform().position(), toMarker);
    }
    ws::NavPath current;
    current.corners = navMeshAgent->pathCorners();
    current.status = ws::NavPathStatus::Complete;
    DrawPath(current);
}

void AIGorilla::DrawPath(const ws::NavPath& path) {
    ws::LineRenderer* l = line.get();
    if (l == nullptr) return;
    // Resizing first also clears the old line when the path is empty.
    l->points.assign(path.corners.size(), ws::Vec3(0.f));
    if (path.corners.empty()) return;
    const ws::Vec3 local = transform().localPosition();
    // The first corner is replaced by the animal's own position, lifted by `lineYOffSet`, so the
    // loop starts at 1.
    l->points[0] = {local.x, transform().position().y + lineYOffSet, local.z};
    for (size_t i = 1; i < path.corners.size(); ++i) l->points[i] = path.corners[i];
}
