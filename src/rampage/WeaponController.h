#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class MyThirdPersonCharacter;

/// The brawler's weapon set for the combat stance. Selecting a weapon shows it and hands
/// the character what its IK pass needs (the weapon to aim and the hand targets of that
/// weapon); switching the controller off puts every weapon away. While on, the selected
/// weapon fires (its launcher's "Fire") every frame "GroundPunch" is held.
class WeaponController : public ws::Component {
    WS_COMPONENT(WeaponController)
    WS_OPERATIONS
  public:
    /// The weapons, each a scene object whose launcher answers "Fire"; index = weapon number.
    std::vector<ws::Ref<ws::GameObject>> Weapons;
    /// Where the left and right hand hold each weapon (same index as Weapons; may be
    /// shorter, or hold empty entries, for weapons held in one hand).
    std::vector<ws::Ref<ws::GameObject>> LeftHandTargets;
    std::vector<ws::Ref<ws::GameObject>> RightHandTargets;
    /// The character handed the weapon and hand targets; found on this object when empty.
    ws::Ref<MyThirdPersonCharacter> Character;
    /// Index of the selected weapon, -1 while none is.
    int currentWeapon = -1;

    /// Shows weapon `n` (after putting the current one away) and hands it to the
    /// character; a number outside the list is ignored.
    void SelectWeapon(int n);

    void start() override;
    void update() override;
    void onDisable() override;

  private:
    MyThirdPersonCharacter* character();
};
