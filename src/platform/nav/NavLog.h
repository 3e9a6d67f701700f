#pragma once
#include <functional>
#include <string>

namespace ws {

/// Receives one plain log line (no trailing newline) from the navigation service.
using NavLogSink = std::function<void(const std::string& line)>;

/// Routes the navigation service's log lines to `sink`; an empty sink restores the
/// default (stderr). Returns the previous sink so tests can capture and restore.
/// Call from the main thread only.
NavLogSink setNavLogSink(NavLogSink sink);

/// Writes one line to the current sink.
void navLog(const std::string& line);

}  // namespace ws
