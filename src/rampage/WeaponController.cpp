#include "rampage/WeaponController.h"

#include "rampage/MyThirdPersonCharacter.h"

WS_DEFINE_OPERATIONS(WeaponController, t.add("SelectWeapon", &WeaponController::SelectWeapon);)

MyThirdPersonCharacter* WeaponController::character() {
    if (!Character) Character = getComponent<MyThirdPersonCharacter>();
    return Character.get();
}

void WeaponController::SelectWeapon(int) {}
void WeaponController::start() {}
void WeaponController::update() {}
void WeaponController::onDisable() {}
