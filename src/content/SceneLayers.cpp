/*
 * On waking, stops the physics world testing animals' trigger volumes against the ground and hit
 * zones.
 */
#include "content/SceneLayers.h"

#include "platform/physics/scene/PhysicsSystem.h"

void SceneLayers::awake() {
    ws::PhysicsSystem* p = ws::PhysicsSystem::get();
    if (p == nullptr) return;
    p->physicsWorld().setLayersCollide(kAnimalSenses, kGround, false);
    p->physicsWorld().setLayersCollide(kAnimalSenses, kHitZones, false);
}
