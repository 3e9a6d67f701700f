#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

/// Where a tool run keeps its saved progress: the folder given, or else a fresh temporary one
/// of its own, removed when the run ends, so that the run never touches a player's progress.
struct SaveFolder {
    std::string path;
    bool own = false;

    /// `given` empty: a new folder "wildshot-<what>-<process id>" in the temporary directory.
    SaveFolder(const std::string& given, const std::string& what) : path(given) {
        if (!path.empty()) return;
        path =
            (std::filesystem::temp_directory_path() / ("wildshot-" + what + "-" + std::to_string(::getpid()))).string();
        std::filesystem::remove_all(path);
        own = true;
    }
    ~SaveFolder() {
        std::error_code ec;
        if (own) std::filesystem::remove_all(path, ec);
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;
};
