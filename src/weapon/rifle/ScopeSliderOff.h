#pragma once
#include "platform/core/Task.h"

/// After a kill, the hunting and survival displays put the scope away: 4 s of real time
/// later the scope overlay and zoom slider are hidden (slider back to 0) if the overlay
/// still shows, otherwise the slider goes to its middle. Started by the display.
ws::Task scopeSliderOffAfterKill();
