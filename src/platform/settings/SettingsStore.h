#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace ws {

/// The saved progress: 32-bit integers by case-sensitive string key, absent = 0, kept in
/// an SQLite file. A write is on disk when set() returns true; every value written is
/// readable for the rest of the run either way.
///
/// Start-up: only a file that is not a usable database (corrupt, or not a database at all)
/// is moved aside as settings.db.damaged-<time>, and the store starts empty. Anything else
/// that keeps the file from being used (locked by another program past the busy timeout,
/// read-only file or folder, disk full, a folder or a dangling link named settings.db, a
/// failed move) leaves the file untouched: the store runs in memory for this run
/// (persistent() is false, fault() says why), seeded with the saved values when they could
/// be read, and one log line says so.
///
/// During play: a write that meets a lock waits only briefly (Options::writeBusyTimeoutMs);
/// a value that could not be written (lock, full disk...) is kept in memory and written
/// again with the next write and at exit. One log line when that starts, one when it ends.
class SettingsStore {
  public:
    /// Why progress is kept in memory instead of the file (None: it is not).
    enum class Fault {
        None,
        Locked,      ///< another program holds a lock on the file
        ReadOnly,    ///< the file or its folder cannot be written
        DiskFull,    ///< the disk (or the database's page limit) is full
        Damaged,     ///< the file is not a usable database
        NotAFile,    ///< settings.db is a folder, a dangling link or not a regular file
        CannotOpen,  ///< the file or its folder cannot be opened or created
        Other,
    };

    struct Options {
        /// How long start-up (and the last write at exit) waits for another program's lock.
        int openBusyTimeoutMs = 2000;
        /// How long a write during play waits for a lock before keeping the value in memory.
        int writeBusyTimeoutMs = 50;
        /// Test hook: open the file with SQLite's read-only open (as a read-only file would be).
        bool readOnly = false;
        /// Test hook: PRAGMA max_page_count for this connection (0: SQLite's default), to
        /// make the database full without filling a disk.
        int maxPageCount = 0;
    };

    /// Opens (or creates) `directory`/settings.db. The directory is created if missing.
    explicit SettingsStore(const std::string& directory);
    SettingsStore(const std::string& directory, const Options& options);
    /// Writes values still kept in memory (waiting up to openBusyTimeoutMs for a lock).
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int32_t get(const std::string& key) const;
    /// True when the value (with any kept in memory before it) is on disk. False when it is
    /// kept in memory only; the reason is logged once, not at every write.
    bool set(const std::string& key, int32_t value);
    /// The file: `directory`/settings.db (also when the store runs in memory).
    const std::string& path() const { return path_; }
    /// False when the store runs in memory only for this run (see fault()).
    bool persistent() const { return persistent_; }
    /// Why the store runs in memory, or why the changes of unsavedChanges() are not on disk.
    Fault fault() const { return fault_; }
    /// Values written in this run that are not on disk (yet).
    size_t unsavedChanges() const;

    /// The default directory: $XDG_DATA_HOME/wildshot, else ~/.local/share/wildshot.
    static std::string defaultDirectory();

    /// The store game code reads and writes (set by the app; tests install their own).
    static SettingsStore* current();
    static void setCurrent(SettingsStore* store);

  private:
    struct Impl;
    struct Failure;
    void start();
    bool openFile(Failure& failure);
    void runInMemory(Fault fault, const std::string& line);
    bool moveAside(const Failure& damage);
    bool writeUnsaved(std::string& error, int& code);

    std::string path_;
    std::unique_ptr<Impl> impl_;
    bool persistent_ = true;
    Fault fault_ = Fault::None;
};

/// Static facade over the current store, for game code: absent keys and a missing store read 0.
class Settings {
  public:
    static int32_t getInt(const std::string& key);
    static void setInt(const std::string& key, int32_t value);
};

}  // namespace ws
