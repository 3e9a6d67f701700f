/*
 * Routes collisions and trigger entries into one handler, so a body or tail hit has the same
 * effect whichever way it arrives.
 */
#include "rampage/wallHited.h"

#include "rampage/AudioScript.h"
#include "rampage/CityContact.h"

using namespace city_contact;

void wallHited::onCollisionEnter(const ws::Collision& contact) {
    struck(otherOf(contact));
}

void wallHited::onTriggerEnter(ws::Collider& other) {
    struck(otherOf(other));
}

void wallHited::struck(const ws::GameObject* other) {
    if (!touchedBy(other, "Player") && !touchedBy(other, "Tail")) return;
    // Paid before counted_ comes in, so repeat contacts score again.
    addScore(*this, Score);
    makeDynamic(*this);
    gravityOn(*this);
    wrecked(counted_, "wall");
    if (AudioScript* a = sounds()) a->playBrickWallCollisionSound();
}
