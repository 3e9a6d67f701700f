/*
 * Sets the clip's speed before playing it, so the fall is slow from the start.
 */
#include "creatures/animals/dinoDie.h"

#include "platform/anim/scene/Animation.h"
#include "platform/core/GameObject.h"

void dinoDie::start() {
    anim = getComponent<ws::Animation>();
    if (ws::Animation* a = anim.get()) {
        a->setSpeed("Death", 0.5f);
        a->play("Death");
    }
}
