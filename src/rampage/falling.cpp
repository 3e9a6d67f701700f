/*
 * Copies the carrier's rotation and position each update with no offset, so both objects share one
 * origin while riding.
 */
#include "rampage/falling.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

void falling::update() {
    const ws::GameObject* carrier = pos.get();
    if (carrier == nullptr) return;
    transform().setEulerAngles(carrier->transform().eulerAngles());
    transform().setPosition(carrier->transform().position());
}
