#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace ws {

/// The saved progress: 32-bit integers by case-sensitive string key, absent = 0, kept in
/// an SQLite file. Every write is on disk when set() returns. A damaged or unreadable
/// file is moved aside with one log line naming it, and the store starts empty.
class SettingsStore {
public:
    /// Opens (or creates) `directory`/settings.db. The directory is created if missing.
    explicit SettingsStore(const std::string& directory);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int32_t get(const std::string& key) const;
    /// False (with a log line) if the value could not be written.
    bool set(const std::string& key, int32_t value);
    const std::string& path() const { return path_; }
    /// False when the store runs in memory only, because no file could be opened at all.
    bool persistent() const { return persistent_; }

    /// The default directory: $XDG_DATA_HOME/wildshot, else ~/.local/share/wildshot.
    static std::string defaultDirectory();

    /// The store game code reads and writes (set by the app; tests install their own).
    static SettingsStore* current();
    static void setCurrent(SettingsStore* store);

private:
    struct Db;
    bool open(bool allowRecovery);
    void moveAside(const std::string& reason);

    std::string path_;
    std::unique_ptr<Db> db_;
    bool persistent_ = true;
};

/// Static facade over the current store, for game code: absent keys and a missing store read 0.
class Settings {
public:
    static int32_t getInt(const std::string& key);
    static void setInt(const std::string& key, int32_t value);
};

}  // namespace ws
