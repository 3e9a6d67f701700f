#pragma once
#include <sstream>
#include <string>
#include <vector>

namespace ws {

/// Where every log line of the game goes, from every service: plain text lines without
/// levels (a service starts its lines with its own name where they would be unclear).
/// Each line is echoed to stderr and kept in an in-memory capture that tests read back.
/// Lines may be written from any thread; read the capture from the main thread only.
class LogSink {
  public:
    static void write(const std::string& line);
    /// Lines written since the last clear (oldest first); the oldest half is dropped
    /// once it holds 20000.
    static const std::vector<std::string>& captured();
    static void clearCapture();
    /// True when some captured line contains `fragment`.
    static bool contains(const std::string& fragment);
    /// Turns the stderr echo off or on (the capture always fills); tests silence it.
    static void setEcho(bool echo);
    static bool echo();
};

/// Writes the arguments, streamed one after another, as one log line.
template <class... Args>
void log(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    LogSink::write(out.str());
}

}  // namespace ws
