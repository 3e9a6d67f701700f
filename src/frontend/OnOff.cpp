/*
 * Shows one of two panels and hides the other, reading the stored mode afresh at each enabling.
 */
#include "frontend/OnOff.h"

#include "frontend/ObjectList.h"
#include "platform/settings/SettingsStore.h"
#include "state/SettingsKeys.h"

void OnOff::onEnable() {
    const bool survival = ws::Settings::getInt(keys::Mode) == ModeSurvival;
    object_list::setActive(ModeSelection.get(), !survival);
    object_list::setActive(GunSelection.get(), survival);
}
