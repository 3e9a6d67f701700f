#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ws {

/// Keeps baked navigation meshes by the content key of their input, in memory and
/// optionally in a directory, so loading a scene again does not bake again. Owned by
/// whoever outlives the scenes (the game's services); not thread-safe.
///
/// Disk files are `<directory>/<key as 16 hex digits>.wsnav`, written whole to a
/// temporary name and renamed. A file that is damaged, truncated or of another format is
/// ignored with a log line and replaced by the next store.
class NavBakeCache {
  public:
    /// Counters since construction, for tests and load-time statistics.
    struct Stats {
        int memoryHits = 0;
        int diskHits = 0;
        int misses = 0;
        int damagedFiles = 0;
        int writeFailures = 0;
    };

    /// `directory` empty: memory only. The directory is created on the first store.
    explicit NavBakeCache(std::string directory = {});

    /// The baked bytes for `key`, from memory or else from disk (then kept in memory);
    /// null when neither has them.
    std::shared_ptr<const std::vector<uint8_t>> find(uint64_t key);

    /// Keeps `data` under `key` in memory and, with a directory, on disk.
    void store(uint64_t key, std::shared_ptr<const std::vector<uint8_t>> data);

    /// Forgets the in-memory copies (the disk files stay).
    void clearMemory() { memory_.clear(); }

    const Stats& stats() const { return stats_; }
    const std::string& directory() const { return directory_; }
    /// Where `key` is (or would be) stored on disk; empty without a directory.
    std::string filePath(uint64_t key) const;

  private:
    std::shared_ptr<const std::vector<uint8_t>> readFile(uint64_t key);
    void writeFile(uint64_t key, const std::vector<uint8_t>& data);

    std::string directory_;
    std::map<uint64_t, std::shared_ptr<const std::vector<uint8_t>>> memory_;
    Stats stats_;
};

}  // namespace ws
