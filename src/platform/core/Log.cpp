/*
 * Keeps log lines in one process-wide buffer that can be read, searched and cleared, and echoes
 * each to stderr unless echo is off.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace ws {
namespace {
struct LogState {
    std::vector<std::string> lines;
    bool echo = true;
};
LogState& state() {
    static LogState s;
    return s;
}
constexpr size_t kMaxCapture = 20000;
}  // namespace

void Log::line(const std::string& text) {
    LogState& s = state();
    if (s.echo) std::fprintf(stderr, "%s\n", text.c_str());
    // Dropping the oldest 10000 of 20000 lines at once means the remaining lines are shifted once
    // per 10000 writes, not on each one.
    if (s.lines.size() >= kMaxCapture) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxCapture / 2);
    s.lines.push_back(text);
}

const std::vector<std::string>& Log::captured() { return state().lines; }
void Log::clearCapture() { state().lines.clear(); }
void Log::setEcho(bool echo) { state().echo = echo; }

bool Log::contains(const std::string& fragment) {
    for (const std::string& l : state().lines)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace ws
