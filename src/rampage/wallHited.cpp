#include "rampage/wallHited.h"

#include "rampage/AudioScript.h"
#include "rampage/CityContact.h"

using namespace city_contact;

void wallHited::onCollisionEnter(const ws::Collision& contact) {
    if (!touchedBy(contact, "Player") && !touchedBy(contact, "Tail")) return;
    addScore(Score);
    makeDynamic(*this);
    gravityOn(*this);
    if (AudioScript* a = sounds()) a->playBrickWallCollisionSound();
}
