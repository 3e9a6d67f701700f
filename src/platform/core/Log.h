#pragma once
#include <sstream>
#include <string>
#include <vector>

namespace ws {

/// The game's log: plain text lines, without levels. Each line goes to stderr and to
/// an in-memory capture that tests read back.
class Log {
public:
    static void line(const std::string& text);
    /// Lines written since the last clear (oldest first).
    static const std::vector<std::string>& captured();
    static void clearCapture();
    /// True when some captured line contains `fragment`.
    static bool contains(const std::string& fragment);
    /// Silences stderr (the capture still fills); tests use it to keep output readable.
    static void setEcho(bool echo);
};

/// Writes the arguments, streamed one after another, as one log line.
template <class... Args>
void log(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    Log::line(out.str());
}

}  // namespace ws
