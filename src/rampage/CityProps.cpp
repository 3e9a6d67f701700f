/*
 * Each piece gets both kinds of contact through one base class and answers in its own `struck`,
 * which ignores whatever is not tagged "Player". What follows varies by piece: some bodies are
 * first made non-kinematic, all are pushed, and some add score or play a sound. The wreck tally is
 * taken once per piece, while score is added on every accepted contact.
 */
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

void StreetFurniture::onCollisionEnter(const ws::Collision& contact) {
    struck(otherOf(contact));
}

void StreetFurniture::onTriggerEnter(ws::Collider& other) {
    struck(otherOf(other));
}

namespace {
/// Both fences take a blow alike: let go, shoved, counted, scored, rattling.
void fenceStruck(ws::Component& fence, const ws::GameObject* other, float score, bool& counted) {
    if (!touchedBy(other, "Player")) return;
    // Released before the push, because a kinematic body does not answer to forces.
    makeDynamic(fence);
    push(fence, kLightPush);
    wrecked(counted, "fence");
    addScore(fence, score);
    if (AudioScript* a = sounds()) a->playMetalFenceSound();
}
}  // namespace

void WoodFence::struck(const ws::GameObject* other) {
    // Score and flag are handed over because the shared function is no member and the base class
    // has no `score`.
    fenceStruck(*this, other, score, counted_);
}

void MetalFence::struck(const ws::GameObject* other) {
    fenceStruck(*this, other, score, counted_);
}

void StreetLightpole::struck(const ws::GameObject* other) {
    if (!touchedBy(other, "Player")) return;
    makeDynamic(*this);
    push(*this, kLightPush);
    wrecked(counted_, "street_light");
    // Three hits at the default 0.1 add 0.3 in all but count one street light.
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
    // Nothing is released here, so the push moves this piece only if its body is already
    // non-kinematic.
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
