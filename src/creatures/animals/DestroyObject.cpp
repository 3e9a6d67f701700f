/*
 * Schedules the corpse's removal as soon as it starts, whether or not an animation is found.
 */
#include "creatures/animals/DestroyObject.h"

#include "platform/anim/scene/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

void DestroyObject::start() {
    anim = getComponent<ws::Animation>();
    if (ws::Animation* a = anim.get()) a->setSpeed("deer_died", animationSpeed);
    world().remove(gameObject(), 5.0);
}
