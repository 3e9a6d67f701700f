#pragma once
#include <string>
#include <vector>

#include "platform/base/LogSink.h"

/// The lines written to the game's log (by any service) while it lives, with stderr kept
/// quiet; the echo is put back as it was afterwards.
class LogCapture {
  public:
    LogCapture() : echo_(ws::LogSink::echo()) {
        ws::LogSink::setEcho(false);
        ws::LogSink::clearCapture();
    }
    ~LogCapture() { ws::LogSink::setEcho(echo_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return ws::LogSink::captured(); }
    bool contains(const std::string& fragment) const { return ws::LogSink::contains(fragment); }
    void clear() { ws::LogSink::clearCapture(); }

  private:
    bool echo_;
};
