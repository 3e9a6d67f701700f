#pragma once
#include <functional>
#include <string>

namespace ws {

/// Receives one plain log line (no trailing newline) from the physics service.
using PhysicsLogSink = std::function<void(const std::string& line)>;

/// Routes the physics service's log lines to `sink`; an empty sink restores the default
/// (stderr). Returns the previous sink so tests can capture and restore. Main thread only.
PhysicsLogSink setPhysicsLogSink(PhysicsLogSink sink);

/// Writes one line to the current sink.
void physicsLog(const std::string& line);

}  // namespace ws
