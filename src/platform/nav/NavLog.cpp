/*
 * Keeps one process-wide log callback in a function-local static, built on first use;
 * setNavLogSink swaps it, and navLog calls it or prints to stderr when it is empty.
 */
#include "platform/nav/NavLog.h"

#include <cstdio>

namespace ws {
namespace {
NavLogSink& sinkSlot() {
    static NavLogSink sink;
    return sink;
}
}  // namespace

NavLogSink setNavLogSink(NavLogSink sink) {
    NavLogSink previous = std::move(sinkSlot());
    sinkSlot() = std::move(sink);
    return previous;
}

void navLog(const std::string& line) {
    const NavLogSink& sink = sinkSlot();
    if (sink) {
        sink(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace ws
