#pragma once

namespace ws {

/// How the world's audio service starts.
struct AudioSystemOptions {
    /// Open the sound card (windowed play). Headless runs leave it off: play state is
    /// tracked the same way on the real clock, nothing is mixed. A failed open is
    /// logged and the game runs silent.
    bool openDevice = false;
};

}  // namespace ws
