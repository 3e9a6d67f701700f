/*
 * Enabling this component switches on the panel's animation, then activates both linked holders.
 */
#include "frontend/onEnableSuccess.h"

#include "frontend/ObjectList.h"
#include "frontend/UiAnimationSwitch.h"

void onEnableSuccess::onEnable() {
    ui_animation_switch::enable(PanelAnimator.get());
    object_list::setActive(ADS1.get(), true);
    object_list::setActive(bigbanner.get(), true);
}
