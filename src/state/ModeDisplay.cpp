#include "state/ModeDisplay.h"

#include "platform/settings/SettingsStore.h"

namespace {
constexpr int kModes = 3;
/// Constant-initialised, so it is empty before any display's file offers its lookup.
constinit ModeDisplay::Lookup lookups[kModes] = {};
}  // namespace

bool ModeDisplay::offer(GameMode mode, Lookup sharedInstance) {
    lookups[mode] = sharedInstance;
    return true;
}

ModeDisplay* ModeDisplay::current() {
    const int mode = ws::Settings::getInt(keys::Mode);
    if (mode < 0 || mode >= kModes || lookups[mode] == nullptr) return nullptr;
    return lookups[mode]();
}
