/*
 * Looks for the player every frame and, once close enough, swaps this object for a copy of the
 * template at the same position and rotation. Without a template the calm animal is still removed.
 */
#include "creatures/animals/ChangeAi.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/nav/scene/NavMeshAgent.h"

void ChangeAi::start() {
    navAgent = getComponent<ws::NavMeshAgent>();
    if (ws::Scene* s = gameObject().scene()) Target = s->findWithTag("Player");
}

void ChangeAi::update() {
    ws::GameObject& self = gameObject();
    ws::Scene* scene = self.scene();
    // An object already marked for removal must not spawn a second copy.
    if (scene == nullptr || self.removing()) return;
    Target = scene->findWithTag("Player");
    if (!Target) return;
    distance = glm::distance(Target->transform().position(), transform().position());
    // At exactly `max_followdistance` the animal stays calm.
    if (distance >= max_followdistance) return;
    if (ws::NavMeshAgent* a = navAgent.get(); a && !a->enabled()) a->setEnabled(true);
    ws::log("Its Working Change");
    if (ws::GameObject* model = AggrasiveModel.get())
        scene->instantiate(*model, transform().position(), transform().rotation());
    world().remove(self);
}
