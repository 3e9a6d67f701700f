#include "rampage/MyThirdPersonCharacter.h"

WS_DEFINE_OPERATIONS(MyThirdPersonCharacter, t.add("PickTheCar", &MyThirdPersonCharacter::PickTheCar);
                     t.add("ThrowTheCar", &MyThirdPersonCharacter::ThrowTheCar);
                     t.add("die", &MyThirdPersonCharacter::die);)

void MyThirdPersonCharacter::Move(ws::Vec3, bool, bool) {}
void MyThirdPersonCharacter::PickTheCar() {}
void MyThirdPersonCharacter::ThrowTheCar() {}
void MyThirdPersonCharacter::die() {}
void MyThirdPersonCharacter::start() {}
void MyThirdPersonCharacter::lateUpdate() {}
void MyThirdPersonCharacter::checkGroundStatus() {}
void MyThirdPersonCharacter::moveCombat(const ws::Vec3&) {}
void MyThirdPersonCharacter::moveAdventure(ws::Vec3) {}
void MyThirdPersonCharacter::handleGroundedMovement(bool, bool) {}
void MyThirdPersonCharacter::handleAirborneMovement() {}
void MyThirdPersonCharacter::scaleCapsuleForCrouching(bool) {}
void MyThirdPersonCharacter::updateAnimator(const ws::Vec3&) {}
void MyThirdPersonCharacter::groundPunchEffect() {}
void MyThirdPersonCharacter::trailEffect() {}
void MyThirdPersonCharacter::applyGroundMotion() {}
void MyThirdPersonCharacter::aimLookAndHands() {}
bool MyThirdPersonCharacter::baseStateIs(const char*) {
    return false;
}
float MyThirdPersonCharacter::heading() const {
    return 0.f;
}
