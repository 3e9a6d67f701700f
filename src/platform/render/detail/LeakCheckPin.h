#pragma once

namespace ws::gfx {

/// In a sanitizer build, keeps every library loaded so far (the OpenGL driver that SDL has
/// just loaded for the context) mapped until the process exits. SDL unloads the driver
/// when the window closes; the leak check at exit could then no longer tell which library
/// made the driver's own leftover allocations, and the driver's suppressions (in
/// tools/sanitizer/lsan.supp) could not match them. Does nothing in other builds.
void keepLoadedLibrariesForLeakCheck();

}  // namespace ws::gfx
