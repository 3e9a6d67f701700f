/*
 * Keeps a list of sighted animals and refreshes it on each look(). A look drops dead or vanished
 * animals, empties the zones of the rest, then tests the colliders of tagged animals for range,
 * view volume and a clear ray, and updates those that pass. Animals not seen this time keep their
 * last sighting but have no zones. Pointers into the list hold only until the next look(), which
 * may erase or add entries.
 */
#include "app/HunterSight.h"

#include <algorithm>
#include <cmath>

#include "hunting/DamageManager.h"
#include "platform/core/Scene.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Physics.h"
#include "weapon/rifle/camRAy.h"

namespace {

/// Fog of exponential-squared density hides what it dims below this share of its colour.
constexpr float kFogSeeThrough = 0.2f;

// An animal without a DamageManager counts as alive.
bool alive(const ws::GameObject& animal) {
    const DamageManager* health = animal.getComponent<DamageManager>();
    return health == nullptr || (health->hp > 0 && !health->isDead);
}

bool isZone(const ws::GameObject& o) {
    return o.compareTag("Head") || o.compareTag("Body");
}

ws::GameObject& rootOf(ws::GameObject& o) {
    return o.transform().root().gameObject();
}

/// True when the first thing a ray from the eye meets on its way to `point` is a hit zone
/// of `animal` (the player's own body does not block the view).
bool reaches(const ws::Vec3& eye, const ws::Vec3& point, const ws::GameObject& animal) {
    const ws::Vec3 to = point - eye;
    const float distance = glm::length(to);
    if (distance < 1e-3f) return true;
    // The layers a bullet's flight sees: what stops the view stops the shot.
    const uint32_t layers = uint32_t(camRAy::ignoreWalkThru);
    // The first hit that is not on the player decides, so this relies on the hits coming nearest
    // first.
    for (const ws::RayHit& hit : ws::Physics::raycastAll(eye, to / distance, distance + 1.f, layers)) {
        ws::GameObject* o = hit.gameObject();
        if (o == nullptr) continue;
        ws::GameObject& root = rootOf(*o);
        if (root.compareTag("Player")) continue;
        return &root == &animal && isZone(*o);
    }
    return false;
}

}  // namespace

// Of several zones of one kind the last in the list is used. With a headRange of 50, a head at 60
// gives way to a body in sight and is returned only when there is none.
const SeenZone* Quarry::aimZone(float headRange) const {
    const SeenZone* head = nullptr;
    const SeenZone* body = nullptr;
    for (const SeenZone& z : zones) (z.head ? head : body) = &z;
    if (head && head->distance < headRange) return head;
    if (body) return body;
    return head;
}

Quarry* HunterSight::find(const ws::GameObject* animal) {
    for (Quarry& q : quarries_)
        if (q.animal.get() == animal) return &q;
    return nullptr;
}

float HunterSight::sightRange(const ws::Camera& eye) {
    const ws::RenderSettings& look = ws::RenderSettings::current();
    float range = eye.farClip;
    // Solves exp(-(density * d)^2) = 0.2 for d: a density of 0.01 gives about 1.27 / 0.01 = 127
    // metres, unless the far plane is nearer.
    if (look.fog && look.fogDensity > 0.f)
        range = std::min(range, std::sqrt(-std::log(kFogSeeThrough)) / look.fogDensity);
    return range;
}

void HunterSight::look(ws::Scene& scene, const ws::Camera& eye, double now, double gameTime) {
    std::erase_if(quarries_, [](const Quarry& q) { return !q.animal || !alive(*q.animal.get()); });
    for (Quarry& q : quarries_) q.zones.clear();

    const ws::Vec3 from = eye.transform().position();
    const ws::Frustum view = eye.frustum();
    const float range = sightRange(eye);
    for (const char* tag : {"Huntable", "Predator"}) {
        for (ws::GameObject* animal : scene.findAllWithTag(tag)) {
            // Only root objects qualify, since reaches() compares the root of what it hit with the
            // animal.
            if (animal->isTemplate() || animal->transform().parent() != nullptr || !alive(*animal)) continue;
            std::vector<SeenZone> seen;
            for (ws::Collider* c : animal->getComponentsInChildren<ws::Collider>()) {
                ws::GameObject& zone = c->gameObject();
                if (!isZone(zone) || c->isTrigger || !c->enabled()) continue;
                const ws::Bounds box = c->bounds();
                if (box.empty()) continue;
                const ws::Vec3 centre = box.center();
                const float distance = glm::length(centre - from);
                // The ray is cast only for centres that pass the two cheaper tests. A zone whose
                // centre is hidden counts as unseen even if its edge shows.
                if (distance > range || !view.contains(centre) || !reaches(from, centre, *animal)) continue;
                const ws::Vec3 half = box.size() * 0.5f;
                seen.push_back({centre, std::min({half.x, half.y, half.z}), distance, zone.compareTag("Head")});
            }
            if (seen.empty()) continue;
            Quarry* q = find(animal);
            if (q == nullptr) {
                quarries_.push_back({});
                q = &quarries_.back();
                q->animal = animal;
                q->predator = animal->compareTag("Predator");
            }
            const ws::Vec3 at = animal->transform().position();
            // A gap under 0.25 real seconds continues the same sighting, so a brief loss keeps
            // velocity and sightedSince. This has to be worked out before lastSeen is overwritten
            // below.
            const bool continuing = q->lastSeen >= 0.0 && now - q->lastSeen < 0.25;
            if (continuing && gameTime > q->lastSeenGameTime) {
                const ws::Vec3 v = (at - q->seenAt) / float(gameTime - q->lastSeenGameTime);
                // Blending evens out jumps between looks: 6 m/s before and 10 m/s measured now
                // give 8.
                q->velocity = glm::mix(q->velocity, v, 0.5f);
            } else if (!continuing) {
                q->velocity = ws::Vec3(0.f);
                q->sightedSince = now;
            }
            // While game time stands still the old position and time stay paired, so the next
            // velocity divides a movement by the time it really took.
            if (!continuing || gameTime > q->lastSeenGameTime) {
                q->seenAt = at;
                q->lastSeenGameTime = gameTime;
            }
            q->lastSeen = now;
            q->zones = std::move(seen);
        }
    }
}
