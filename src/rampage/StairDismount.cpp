/*
 * do_Ragdoll throws the body and schedules getnormal, which ends the ragdoll and removes the
 * object eight seconds later.
 */
#include "rampage/StairDismount.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/scene/Ragdoll.h"

WS_DEFINE_OPERATIONS(StairDismount, t.add("getnormal", &StairDismount::getnormal);)

void StairDismount::do_Ragdoll(ws::GameObject* direction, float force) {
    // Without a direction source the body is thrown backwards, against its own forward.
    const ws::Vec3 along = direction != nullptr ? direction->transform().forward() : transform().forward() * -1.f;
    impactTarget = spineobj;
    impact = along * force;
    impactEndTime = float(ws::Time::time()) + 0.25f;
    // With no spine set, the blow lands at the object's own position.
    ws::GameObject* hitLimb = spineobj.get() != nullptr ? spineobj.get() : &gameObject();
    if (auto* ragdoll = getComponent<ws::Ragdoll>()) ragdoll->takeOver(impact, hitLimb->transform().position());
    invoke("getnormal", 8.0);
}

void StairDismount::getnormal() {
    if (auto* ragdoll = getComponent<ws::Ragdoll>()) ragdoll->giveBack();
    world().remove(gameObject());
}
