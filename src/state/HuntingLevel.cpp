/*
 * Picks one of three per-environment level indices by the stored ModeSelection, read afresh on
 * each call. take copies from the run state to the caller, of reads only the caller's copies, and
 * advance changes only the run state.
 */
#include "state/HuntingLevel.h"

#include "platform/settings/SettingsStore.h"
#include "state/GlobalScripts.h"
#include "state/SettingsKeys.h"

namespace hunting_level {

bool take(int& forest, int& snow, int& desert) {
    switch (ws::Settings::getInt(keys::ModeSelection)) {
        case 1:
            forest = GlobalScripts::CurrLevelIndexHunting;
            return true;
        case 2:
            snow = GlobalScripts::CurrLevelIndexHunting1;
            return true;
        case 3:
            desert = GlobalScripts::CurrLevelIndexHunting2;
            return true;
        default:
            return false;
    }
}

int of(int forest, int snow, int desert) {
    switch (ws::Settings::getInt(keys::ModeSelection)) {
        case 1:
            return forest;
        case 2:
            return snow;
        case 3:
            return desert;
        default:
            return -1;
    }
}

// The caller's copies lag until take runs again: with Snow at 4 this stores 5, yet of still
// returns 4. No upper limit applies here.
bool advance() {
    switch (ws::Settings::getInt(keys::ModeSelection)) {
        case 1:
            ++GlobalScripts::CurrLevelIndexHunting;
            return true;
        case 2:
            ++GlobalScripts::CurrLevelIndexHunting1;
            return true;
        case 3:
            ++GlobalScripts::CurrLevelIndexHunting2;
            return true;
        default:
            return false;
    }
}

}  // namespace hunting_level
