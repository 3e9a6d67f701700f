/*
 * Keeps one log sink for the whole process and hands it each physics line, or writes the line to
 * stderr with a newline while the sink is empty.
 */
#include "platform/physics/PhysicsLog.h"

#include <cstdio>

namespace ws {
namespace {
PhysicsLogSink& currentSink() {
    static PhysicsLogSink sink;
    return sink;
}
}  // namespace

PhysicsLogSink setPhysicsLogSink(PhysicsLogSink sink) {
    PhysicsLogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

void physicsLog(const std::string& line) {
    if (currentSink()) {
        currentSink()(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace ws
