/*
 * Enabling this component restarts the panel's animation and activates the linked objects.
 */
#include "frontend/onEnableFail.h"

#include "frontend/ObjectList.h"
#include "frontend/UiAnimationSwitch.h"

void onEnableFail::onEnable() {
    ui_animation_switch::enable(PanelAnimator.get());
    object_list::setActive(ADS.get(), true);
    // Despite the list's name, its items are switched on here.
    for (const auto& item : ItemstoDisable) object_list::setActive(item.get(), true);
}
