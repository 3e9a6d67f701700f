#pragma once
#include <string>
#include <vector>

namespace ws {

/// Opens web pages in the player's browser through the desktop's opener program
/// (`xdg-open`). The program is started directly with the address as its one argument,
/// never through a shell, and only the addresses given at set-up (the build's own pages)
/// are opened: anything else is refused with a log line. Install it with
/// SceneManager::setUrlOpener in the windowed game; headless runs and tests only record.
class DesktopUrlOpener {
  public:
    explicit DesktopUrlOpener(std::vector<std::string> allowed, std::string program = "xdg-open");

    /// Starts the opener for `url` without waiting for it; false (logged) when the
    /// address is not one of the allowed ones or the program could not be started.
    bool operator()(const std::string& url) const;

  private:
    std::vector<std::string> allowed_;
    std::string program_;
};

}  // namespace ws
