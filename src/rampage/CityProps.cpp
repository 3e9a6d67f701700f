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

// Each class hears a solid contact and a striking trigger alike.
#define WS_CITY_CONTACTS(Class)                                  \
    void Class::onCollisionEnter(const ws::Collision& contact) { \
        struck(otherOf(contact));                                \
    }                                                            \
    void Class::onTriggerEnter(ws::Collider& other) {            \
        struck(otherOf(other));                                  \
    }

WS_CITY_CONTACTS(WoodFence)
WS_CITY_CONTACTS(MetalFence)
WS_CITY_CONTACTS(StreetLightpole)
WS_CITY_CONTACTS(Tree)
WS_CITY_CONTACTS(Electricitypole)
WS_CITY_CONTACTS(GasPipeline)
WS_CITY_CONTACTS(Busstop)
WS_CITY_CONTACTS(Embralla)
WS_CITY_CONTACTS(Box)

void WoodFence::struck(const ws::GameObject* other) {
    if (!touchedBy(other, "Player")) return;
    makeDynamic(*this);
    push(*this, kLightPush);
    wrecked(counted_, "fence");
    addScore(*this, score);
    if (AudioScript* a = sounds()) a->playMetalFenceSound();
}

void MetalFence::struck(const ws::GameObject* other) {
    if (!touchedBy(other, "Player")) return;
    makeDynamic(*this);
    push(*this, kLightPush);
    wrecked(counted_, "fence");
    addScore(*this, score);
    if (AudioScript* a = sounds()) a->playMetalFenceSound();
}

void StreetLightpole::struck(const ws::GameObject* other) {
    if (!touchedBy(other, "Player")) return;
    makeDynamic(*this);
    push(*this, kLightPush);
    wrecked(counted_, "street_light");
    addScore(*this, score);
    if (AudioScript* a = sounds()) a->PlayPolesound();
}

void Tree::struck(const ws::GameObject* other) {
    if (!touchedBy(other, "Player")) return;
    gravityOn(*this);
    makeDynamic(*this);
    push(*this, kHeavyPush);
    ws::Log::line("Tree collission");
    wrecked(counted_, "tree");
    addScore(*this, score);
}

void Electricitypole::struck(const ws::GameObject* other) {
    if (!touchedBy(other, "Player")) return;
    makeDynamic(*this);
    push(*this, kHeavyPush);
    wrecked(counted_, "pole");
}

void GasPipeline::struck(const ws::GameObject* other) {
    if (!touchedBy(other, "Player")) return;
    makeDynamic(*this);
    push(*this, kHeavyPush);
    wrecked(counted_, "gas_pipe");
}

void Busstop::struck(const ws::GameObject* other) {
    if (!touchedBy(other, "Player")) return;
    push(*this, kHeavyPush);
    wrecked(counted_, "bus_stop");
}

void Embralla::struck(const ws::GameObject* other) {
    if (!touchedBy(other, "Player")) return;
    push(*this, kHeavyPush);
    wrecked(counted_, "umbrella");
}

void Box::struck(const ws::GameObject* other) {
    if (!touchedBy(other, "Player")) return;
    push(*this, kHeavyPush);
    wrecked(counted_, "box");
    addScore(*this, score);
    if (AudioScript* a = sounds()) a->PlayGasCylinderSound();
}
