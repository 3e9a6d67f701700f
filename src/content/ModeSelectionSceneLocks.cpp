#include "content/ModeSelectionSceneLocks.h"

#include <algorithm>
#include <string>

#include "platform/settings/SettingsStore.h"
#include "state/SettingsKeys.h"

void LockProgress::start() {
    // "Unlocked" counts the Forest levels open beyond the first: the levels won in turn.
    const int won = std::clamp(ws::Settings::getInt(keys::Unlocked), 0, needed);
    if (ws::Text* t = text.get()) t->text = std::to_string(won) + " / " + std::to_string(needed) + " won";
}
