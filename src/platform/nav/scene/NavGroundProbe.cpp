#include "platform/nav/scene/NavGroundProbe.h"

#include "platform/physics/scene/CharacterController.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Physics.h"
#include "platform/physics/scene/Terrain.h"

namespace ws {
namespace {
// The mesh floats this far above the ground at most, and dips a little below it on
// convex ground.
constexpr float kAbove = 0.8f;
constexpr float kBelow = 0.3f;

bool isGround(const Collider* c) {
    return c != nullptr && c->attachedRigidbody() == nullptr && dynamic_cast<const CharacterController*>(c) == nullptr;
}
}  // namespace

NavGroundProbe::NavGroundProbe(Terrain* terrain) : terrain_(terrain) {}

std::optional<float> NavGroundProbe::operator()(const Vec3& p) const {
    if (const Terrain* t = terrain_.get(); t && t->data && t->data->contains(p.x, p.z)) {
        const float h = t->heightAt(p.x, p.z);
        if (p.y - h <= kAbove && h - p.y <= kBelow) return h;
    }
    // Off the terrain, or on something standing on it (a ramp, a rock): ask physics.
    const Vec3 from = p + Vec3(0.f, kBelow, 0.f);
    const float reach = kAbove + 2.f * kBelow;
    RayHit hit;
    if (!Physics::raycast(from, -kUp, hit, reach)) return std::nullopt;
    if (isGround(hit.collider)) return hit.point.y;
    for (const RayHit& h : Physics::raycastAll(from, -kUp, reach))
        if (isGround(h.collider)) return h.point.y;
    return std::nullopt;
}

}  // namespace ws
