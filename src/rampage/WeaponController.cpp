/*
 * Swaps the weapon in hand and mirrors that choice into the character's Gun and hand targets.
 * currentWeapon links the methods: SelectWeapon sets it, update fires the weapon it points to, and
 * onDisable returns it to -1 so that nothing fires until the next selection.
 */
#include "rampage/WeaponController.h"

#include "platform/input/scene/TouchInput.h"
#include "rampage/MyThirdPersonCharacter.h"

WS_DEFINE_OPERATIONS(WeaponController, t.add("SelectWeapon", &WeaponController::SelectWeapon);)

namespace {
// Maps -1, a list that is too short and an empty slot alike to nullptr; testing n first keeps a
// negative from becoming a huge index.
ws::GameObject* entry(const std::vector<ws::Ref<ws::GameObject>>& list, int n) {
    return n >= 0 && size_t(n) < list.size() ? list[size_t(n)].get() : nullptr;
}
}  // namespace

MyThirdPersonCharacter* WeaponController::character() {
    if (!Character) Character = getComponent<MyThirdPersonCharacter>();
    return Character.get();
}

void WeaponController::start() {
    // Nothing is in the hands until a weapon is chosen.
    if (currentWeapon < 0)
        for (const ws::Ref<ws::GameObject>& w : Weapons)
            if (ws::GameObject* o = w.get()) o->setActive(false);
}

void WeaponController::SelectWeapon(int n) {
    if (n < 0 || size_t(n) >= Weapons.size()) return;
    ws::GameObject* weapon = Weapons[size_t(n)].get();
    // The input asks every physics step: the weapon in hand stays out, undisturbed.
    if (n != currentWeapon)
        if (ws::GameObject* held = entry(Weapons, currentWeapon)) held->setActive(false);
    if (weapon != nullptr && !weapon->activeSelf()) weapon->setActive(true);
    currentWeapon = n;
    if (MyThirdPersonCharacter* c = character()) {
        // Runs on repeat calls too. Going from 0 to 2 with only two left-hand targets clears
        // LeftHandIK, so no target of weapon 0 lingers.
        c->Gun = weapon;
        c->LeftHandIK = entry(LeftHandTargets, n);
        c->RightHandIK = entry(RightHandTargets, n);
    }
}

void WeaponController::update() {
    if (!ws::TouchInput::button("GroundPunch")) return;
    if (ws::GameObject* weapon = entry(Weapons, currentWeapon); weapon != nullptr && weapon->activeInHierarchy())
        weapon->sendMessage("Fire");
}

void WeaponController::onDisable() {
    for (const ws::Ref<ws::GameObject>& w : Weapons)
        if (ws::GameObject* o = w.get()) o->setActive(false);
    currentWeapon = -1;
    if (MyThirdPersonCharacter* c = character()) {
        c->Gun.reset();
        c->LeftHandIK.reset();
        c->RightHandIK.reset();
    }
}
