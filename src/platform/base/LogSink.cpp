/*
 * Prints log lines to stderr and keeps them in one process-wide buffer behind a mutex. Writing,
 * searching, clearing and the echo switch take that lock, while captured() hands out a reference
 * to the buffer itself without it, so the reference shows later writes and clears.
 */
#include "platform/base/LogSink.h"

#include <cstdio>
#include <mutex>

namespace ws {
namespace {
struct LogState {
    std::mutex mutex;
    std::vector<std::string> lines;
    bool echo = true;
};
LogState& state() {
    static LogState s;
    return s;
}
constexpr size_t kMaxCapture = 20000;
}  // namespace

void LogSink::write(const std::string& line) {
    LogState& s = state();
    const std::lock_guard<std::mutex> lock(s.mutex);
    if (s.echo) std::fprintf(stderr, "%s\n", line.c_str());
    // At 20000 lines the oldest 10000 go in one erase, so the cost of shifting the rest is paid
    // once per 10000 writes, not on each line.
    if (s.lines.size() >= kMaxCapture) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxCapture / 2);
    s.lines.push_back(line);
}

const std::vector<std::string>& LogSink::captured() {
    return state().lines;
}

void LogSink::clearCapture() {
    LogState& s = state();
    const std::lock_guard<std::mutex> lock(s.mutex);
    s.lines.clear();
}

bool LogSink::contains(const std::string& fragment) {
    LogState& s = state();
    const std::lock_guard<std::mutex> lock(s.mutex);
    for (const std::string& l : s.lines)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

void LogSink::setEcho(bool echo) {
    LogState& s = state();
    const std::lock_guard<std::mutex> lock(s.mutex);
    s.echo = echo;
}

bool LogSink::echo() {
    LogState& s = state();
    const std::lock_guard<std::mutex> lock(s.mutex);
    return s.echo;
}

}  // namespace ws
