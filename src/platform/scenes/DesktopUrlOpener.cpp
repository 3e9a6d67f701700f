/*
 * Opens a web page by starting an external program, with a fixed list of addresses as the gate. A
 * call compares the address with the list, spawns the program with its standard streams on
 * /dev/null, and leaves a detached thread to collect the exit status. True therefore means the
 * program started, not that a page appeared.
 */
#include "platform/scenes/DesktopUrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "platform/core/Log.h"

extern char** environ;

namespace ws {

DesktopUrlOpener::DesktopUrlOpener(std::vector<std::string> allowed, std::string program)
    : allowed_(std::move(allowed)), program_(std::move(program)) {}

bool DesktopUrlOpener::operator()(const std::string& url) const {
    // Whole strings are compared, so an address differing by one trailing slash is refused.
    if (std::find(allowed_.begin(), allowed_.end(), url) == allowed_.end()) {
        log("Open page: refused \"", url, "\": not one of the game's own pages");
        return false;
    }
    // The opener's own chatter (and a browser's) stays out of the game's output.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // argv needs writable char pointers, hence local copies that outlive the spawn call.
    std::string program = program_, address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program_.c_str(), &files, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&files);
    // posix_spawnp returns its error number, so strerror takes that result and not errno.
    if (error != 0) {
        log("Open page: could not start ", program_, " (", std::strerror(error), "); open ", url, " in a browser");
        return false;
    }
    // Reap the opener whenever it ends, so no finished child lingers while the game runs.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace ws
