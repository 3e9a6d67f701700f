#include "rampage/CityProps.h"

#include "platform/core/Log.h"
#include "rampage/AudioScript.h"
#include "rampage/CityContact.h"

using namespace city_contact;

namespace {
/// Light street furniture flies less far than trees and posts.
constexpr float kLightPush = 10.f;
constexpr float kHeavyPush = 25.f;
}  // namespace

void WoodFence::onCollisionEnter(const ws::Collision& contact) {
    if (!touchedBy(contact, "Player")) return;
    makeDynamic(*this);
    push(*this, kLightPush);
    addScore(score);
    if (AudioScript* a = sounds()) a->playMetalFenceSound();
}

void MetalFence::onCollisionEnter(const ws::Collision& contact) {
    if (!touchedBy(contact, "Player")) return;
    makeDynamic(*this);
    push(*this, kLightPush);
    addScore(score);
    if (AudioScript* a = sounds()) a->playMetalFenceSound();
}

void StreetLightpole::onCollisionEnter(const ws::Collision& contact) {
    if (!touchedBy(contact, "Player")) return;
    makeDynamic(*this);
    push(*this, kLightPush);
    addScore(score);
    if (AudioScript* a = sounds()) a->PlayPolesound();
}

void Tree::onCollisionEnter(const ws::Collision& contact) {
    if (!touchedBy(contact, "Player")) return;
    gravityOn(*this);
    makeDynamic(*this);
    push(*this, kHeavyPush);
    ws::Log::line("Tree collission");
    addScore(score);
}

void Electricitypole::onCollisionEnter(const ws::Collision& contact) {
    if (!touchedBy(contact, "Player")) return;
    makeDynamic(*this);
    push(*this, kHeavyPush);
}

void GasPipeline::onCollisionEnter(const ws::Collision& contact) {
    if (!touchedBy(contact, "Player")) return;
    makeDynamic(*this);
    push(*this, kHeavyPush);
}

void Busstop::onCollisionEnter(const ws::Collision& contact) {
    if (!touchedBy(contact, "Player")) return;
    push(*this, kHeavyPush);
}

void Embralla::onCollisionEnter(const ws::Collision& contact) {
    if (!touchedBy(contact, "Player")) return;
    push(*this, kHeavyPush);
}

void Box::onCollisionEnter(const ws::Collision& contact) {
    if (!touchedBy(contact, "Player")) return;
    push(*this, kHeavyPush);
    addScore(score);
    if (AudioScript* a = sounds()) a->PlayGasCylinderSound();
}
