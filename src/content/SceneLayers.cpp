#include "content/SceneLayers.h"

#include "platform/physics/scene/PhysicsSystem.h"

void SceneLayers::awake() {
    if (ws::PhysicsSystem* p = ws::PhysicsSystem::get()) p->physicsWorld().setLayersCollide(kAnimalSenses, kGround, false);
}
