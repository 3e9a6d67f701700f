/*
 * Assigns the stored material to another object's mesh renderer on request; the earlier material
 * is not kept for a way back.
 */
#include "rampage/changeMaterial.h"

#include "platform/core/GameObject.h"
#include "platform/graphics/MeshRenderer.h"

WS_DEFINE_OPERATIONS(changeMaterial, t.add("ChangeCarMaterial", &changeMaterial::ChangeCarMaterial);)

void changeMaterial::ChangeCarMaterial() {
    ws::GameObject* target = car.get();
    if (target == nullptr) return;
    if (auto* r = target->getComponent<ws::MeshRenderer>()) r->material = changemesh;
}
