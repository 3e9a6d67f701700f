/*
 * Acts once, at start, on the Unlocked setting: a value of 6 hides only the first lock object, 12
 * hides both.
 */
#include "frontend/ModeSelectionSomeNewFunction.h"

#include "platform/settings/SettingsStore.h"
#include "state/SettingsKeys.h"

void ModeSelectionSomeNewFunction::start() {
    if (ws::GameObject* panel = LoadingModes.get()) panel->setActive(true);
    const int unlocked = ws::Settings::getInt(keys::Unlocked);
    if (unlocked > 5)
        if (ws::GameObject* b = button.get()) b->setActive(false);
    if (unlocked > 11)
        if (ws::GameObject* b = button1.get()) b->setActive(false);
}
