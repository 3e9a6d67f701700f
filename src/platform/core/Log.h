#pragma once
#include <string>
#include <vector>

#include "platform/base/LogSink.h"

namespace ws {

/// The game's log as game code and tests know it: the one log sink every service
/// writes to (see LogSink), and `ws::log(...)` to write a line.
class Log {
  public:
    static void line(const std::string& text) { LogSink::write(text); }
    /// Lines written since the last clear (oldest first).
    static const std::vector<std::string>& captured() { return LogSink::captured(); }
    static void clearCapture() { LogSink::clearCapture(); }
    /// True when some captured line contains `fragment`.
    static bool contains(const std::string& fragment) { return LogSink::contains(fragment); }
    /// Silences stderr (the capture still fills); tests use it to keep output readable.
    static void setEcho(bool echo) { LogSink::setEcho(echo); }
};

}  // namespace ws
