/*
 * Keeps integer settings in memory and mirrors them to an SQLite file when that file can be used.
 * Start-up inspects the path, checks and loads the database, then proves it can be written; a
 * failure at this stage leaves the store in memory for the run, except that a damaged regular file
 * is moved aside and a new one begun. Reads come from the cache, while set() records a change in
 * both the cache and the unsaved map and tries to write the whole map. A failed write keeps its
 * changes for the next set() or the destructor. The static Settings functions go through whichever
 * store was made current.
 */
#include "platform/settings/SettingsStore.h"

#include <fcntl.h>
#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <unordered_map>

#include "platform/core/Log.h"

namespace ws {
namespace fs = std::filesystem;

namespace {
// Not owned: setCurrent() stores the plain pointer, and the destructor clears it if it still
// points to the store being destroyed.
SettingsStore* g_current = nullptr;

const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)";

// Whole seconds are shortened: 2000 gives "2 s", while 1500 gives "1500 ms" and 0 gives "0 ms".
std::string duration(int ms) {
    if (ms >= 1000 && ms % 1000 == 0) return std::to_string(ms / 1000) + " s";
    return std::to_string(ms) + " ms";
}

std::string changes(size_t n) {
    return std::to_string(n) + (n == 1 ? " change" : " changes");
}

/// Renames without ever replacing what is at `to`. 0 or an errno value.
int renameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // EINVAL and ENOSYS mean the flag or the call is not supported here, so the slower check below
    // takes over. Other errors, such as EEXIST for a taken name, are final.
    if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
    // The file system cannot refuse to replace: check first (the store's own folder, so no race
    // with another writer of these names is expected).
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link at `to` also counts as taken.
    if (fs::exists(fs::symlink_status(to, ec))) return EEXIST;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

bool exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}
}  // namespace

struct SettingsStore::Impl {
    Options options;
    std::string directory;
    sqlite3* handle = nullptr;  // null: the store runs in memory for this run
    // Prepared last in openFile(), so it is set only once the file has passed the read and write
    // checks.
    sqlite3_stmt* upsert = nullptr;
    // Reads are frequent (coin counters refresh each frame): serve them from memory.
    std::unordered_map<std::string, int32_t> cache;
    // Written in this run, not on disk yet (sorted, so they are written in a stable order).
    std::map<std::string, int32_t> unsaved;

    void close() {
        // The statement belongs to the connection, so it goes first. Both pointers are reset,
        // which lets close() run again from the destructor or before a reopen.
        sqlite3_finalize(upsert);
        upsert = nullptr;
        if (handle) sqlite3_close_v2(handle);
        handle = nullptr;
    }
    ~Impl() { close(); }
};

/// Why the file could not be opened: SQLite's primary result code and message.
struct SettingsStore::Failure {
    int code = SQLITE_OK;
    int extended = SQLITE_OK;
    std::string message;
    bool writing = false;  // met when first writing, after the saved values were read
    bool loaded = false;   // the saved values are in the cache
};

namespace {
SettingsStore::Fault classify(int code, bool writing) {
    using F = SettingsStore::Fault;
    // The low byte of an extended SQLite code is its primary code: SQLITE_READONLY_DIRECTORY is
    // 1544, and 1544 & 0xff is 8, SQLITE_READONLY.
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return F::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return F::Locked;
        case SQLITE_READONLY:
            return F::ReadOnly;
        case SQLITE_FULL:
            return F::DiskFull;
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            // The same code means different things by phase: before the values are read the file
            // itself cannot be opened, while during a write the file was already readable, so it
            // is reported as read-only.
            return writing ? F::ReadOnly : F::CannotOpen;
        default:
            return F::Other;
    }
}
}  // namespace

SettingsStore::SettingsStore(const std::string& directory) : SettingsStore(directory, Options{}) {}

SettingsStore::SettingsStore(const std::string& directory, const Options& options) : impl_(std::make_unique<Impl>()) {
    impl_->options = options;
    impl_->directory = directory;
    path_ = (fs::path(directory) / "settings.db").string();
    start();
}

SettingsStore::~SettingsStore() {
    if (g_current == this) g_current = nullptr;
    Impl& s = *impl_;
    // Without a handle the run was declared in-memory at start-up, so nothing is attempted or
    // logged here.
    if (!s.handle || s.unsaved.empty()) return;
    // Exit may wait for a lock as long as start-up does.
    sqlite3_busy_timeout(s.handle, s.options.openBusyTimeoutMs);
    // Counted beforehand because a successful writeUnsaved() empties the map.
    const size_t n = s.unsaved.size();
    std::string error;
    int code = SQLITE_OK;
    if (writeUnsaved(error, code))
        log("Settings store ", path_, ": the ", changes(n), " kept in memory ", n == 1 ? "is" : "are",
            " saved at exit");
    else
        log("Settings store ", path_, ": ", changes(n), " of this run could not be saved at exit (", error, ") and ",
            n == 1 ? "is" : "are", " lost");
}

// Settles the store's mode for the run. The path is examined before SQLite touches it, so that
// links to nothing, folders and special files are reported and left as they are; what remains goes
// to openFile(), and its failure is turned into a fault and one log line.
void SettingsStore::start() {
    Impl& s = *impl_;
    std::error_code ec;
    fs::create_directories(s.directory, ec);
    if (ec) {
        runInMemory(Fault::CannotOpen, "Settings store " + path_ + " cannot be created: its folder " + s.directory +
                                           " cannot be made (" + ec.message() +
                                           "); progress of this run is kept in memory only");
        return;
    }

    // What is named settings.db: SQLite would follow a dangling link and fail on a folder.
    const fs::file_status own = fs::symlink_status(path_, ec);
    const bool link = fs::is_symlink(own);
    fs::file_status target = own;
    std::string linkText;
    if (link) {
        std::error_code rec;
        linkText = fs::read_symlink(path_, rec).string();
        // Unlike the check above, status() follows the link, so the tests below judge what it
        // leads to.
        target = fs::status(path_, ec);
        if (target.type() == fs::file_type::not_found) {
            runInMemory(Fault::NotAFile, "Settings store " + path_ + " is a link to " + linkText +
                                             ", which does not exist: it is left alone, and progress of this run "
                                             "is kept in memory only");
            return;
        }
    }
    if (fs::is_directory(target)) {
        runInMemory(Fault::NotAFile, "Settings store " + path_ + " is " +
                                         (link ? "a link to the folder " + linkText : std::string("a folder")) +
                                         ", not a save file: it is left alone, and progress of this run is kept in "
                                         "memory only");
        return;
    }
    // An unknown type counts as existing and still goes to openFile(), so SQLite gives the verdict
    // on a file whose type could not be read.
    const bool existed = target.type() != fs::file_type::not_found && target.type() != fs::file_type::none;
    if (existed && target.type() != fs::file_type::unknown && !fs::is_regular_file(target)) {
        runInMemory(Fault::NotAFile, "Settings store " + path_ +
                                         " is not a regular file: it is left alone, and progress of this run is "
                                         "kept in memory only");
        return;
    }

    Failure f;
    if (openFile(f)) return;
    const Fault fault = classify(f.code, f.writing);
    if (fault == Fault::Damaged) {
        // Only a file that sits at the path itself is moved. Renaming a link would move the link
        // and leave the damaged file where it was.
        if (!link) {
            moveAside(f);
            return;
        }
        runInMemory(fault, "Settings store " + path_ + " is a link to " + linkText + ", which is damaged (" +
                               f.message + "): it is left alone, and progress of this run is kept in memory only");
        return;
    }
    std::string what;
    switch (fault) {
        case Fault::Locked:
            what = "is locked by another program (" + f.message + ", still after " +
                   duration(s.options.openBusyTimeoutMs) + ")";
            break;
        case Fault::ReadOnly:
            what = f.extended == SQLITE_READONLY_DIRECTORY
                       ? "cannot be written: its folder is read-only (" + f.message + ")"
                       : "is read-only (" + f.message + ")";
            break;
        case Fault::DiskFull:
            what = "cannot be written because the disk is full (" + f.message + ")";
            break;
        case Fault::CannotOpen:
            what = std::string(existed ? "cannot be opened (" : "cannot be created (") + f.message + ")";
            break;
        default:
            what = "cannot be used (" + f.message + ")";
            break;
    }
    std::string outcome;
    // The wording follows how far openFile() got: no file before, a file whose values reached the
    // cache, or a file that could not be read. In the second case get() still returns the saved
    // values.
    if (!existed)
        outcome = ": progress of this run is kept in memory only";
    else if (f.loaded)
        outcome =
            ": it is left untouched; the saved progress is shown, but progress of this run is kept in memory only";
    else
        outcome =
            ": it is left untouched, the saved progress cannot be read in this run, and progress of this run "
            "is kept in memory only";
    runInMemory(fault, "Settings store " + path_ + " " + what + outcome);
}

// Opens, checks, loads and then test-writes the database, in that order, so a file that can be
// read but not written still fills the cache. On failure the connection is closed and `f` tells
// the code, the message and the phase reached. Safe to call again, as moveAside() does: it starts
// by dropping the old connection and cache.
bool SettingsStore::openFile(Failure& f) {
    Impl& s = *impl_;
    s.close();
    s.cache.clear();
    f = Failure{};
    auto fail = [&](int rc) {
        f.code = rc & 0xff;
        f.extended = rc;
        // The message is taken before close(), since it belongs to the connection. If no handle
        // was made, the generic text for the code is used.
        f.message = s.handle ? sqlite3_errmsg(s.handle) : sqlite3_errstr(rc);
        s.close();  // rolls back a transaction left open
        // A load that broke off halfway must not leave some of the values visible; a complete one
        // survives a later write failure.
        if (!f.loaded) s.cache.clear();
        return false;
    };
    auto exec = [&](const std::string& sql) { return sqlite3_exec(s.handle, sql.c_str(), nullptr, nullptr, nullptr); };

    // Without the create flag a missing file fails to open in read-only mode instead of being
    // made.
    const int flags = s.options.readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    int rc = sqlite3_open_v2(path_.c_str(), &s.handle, flags, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    // From here on results carry extended codes, which start() needs to tell a read-only folder
    // from a read-only file.
    sqlite3_extended_result_codes(s.handle, 1);
    sqlite3_busy_timeout(s.handle, s.options.openBusyTimeoutMs);
    if ((rc = exec("PRAGMA synchronous=FULL")) != SQLITE_OK) return fail(rc);

    // Read: the whole file is checked, then the values are loaded. Only here can the file
    // prove to be damaged.
    sqlite3_stmt* st = nullptr;
    if ((rc = sqlite3_prepare_v2(s.handle, "PRAGMA quick_check", -1, &st, nullptr)) != SQLITE_OK) return fail(rc);
    rc = sqlite3_step(st);
    // The check reports "ok" as its single row for a sound file; otherwise the first row describes
    // a problem, and that text becomes the message.
    if (rc == SQLITE_ROW) {
        const char* verdict = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const std::string text = verdict ? verdict : "";
        sqlite3_finalize(st);
        if (text != "ok") {
            // fail() closes the connection and fills in SQLite's own last message, so the check's
            // text is put in afterwards.
            fail(SQLITE_CORRUPT);
            f.message = text;
            return false;
        }
    } else {
        sqlite3_finalize(st);
        return fail(rc);
    }
    bool haveTable = false;
    if ((rc = sqlite3_prepare_v2(s.handle, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'settings'", -1,
                                 &st, nullptr)) != SQLITE_OK)
        return fail(rc);
    rc = sqlite3_step(st);
    sqlite3_finalize(st);
    // A row means the table is there and SQLITE_DONE means it is not, as in a newly created file.
    // Anything else is an error.
    if (rc == SQLITE_ROW)
        haveTable = true;
    else if (rc != SQLITE_DONE)
        return fail(rc);
    int userVersion = 0;
    if (haveTable) {
        if ((rc = sqlite3_prepare_v2(s.handle, "SELECT key, value FROM settings", -1, &st, nullptr)) != SQLITE_OK)
            return fail(rc);
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            s.cache[k ? k : ""] = static_cast<int32_t>(sqlite3_column_int64(st, 1));
        }
        sqlite3_finalize(st);
        // The loop also ends on an error, so only SQLITE_DONE proves that all rows were read.
        if (rc != SQLITE_DONE) return fail(rc);
        // Read so that the write test below can put the same number back.
        if ((rc = sqlite3_prepare_v2(s.handle, "PRAGMA user_version", -1, &st, nullptr)) != SQLITE_OK) return fail(rc);
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) userVersion = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        if (rc != SQLITE_ROW) return fail(rc);
    }
    f.loaded = true;

    // Write: find out now, not at the player's first write, whether the file can be written.
    f.writing = true;
    // SQLite may fall back to read-only access when a read-write open is not permitted, and the
    // open still succeeds. The readOnly option ends here too, with the values already loaded.
    if (sqlite3_db_readonly(s.handle, "main") == 1) {
        s.close();
        f.code = SQLITE_READONLY;
        f.message = "the file is open read-only";
        return false;
    }
    if (s.options.maxPageCount > 0 &&
        (rc = exec("PRAGMA max_page_count = " + std::to_string(s.options.maxPageCount))) != SQLITE_OK)
        return fail(rc);
    // Takes the write lock at once rather than at the first change, so another program's lock
    // shows up here, after waiting up to the open timeout.
    if ((rc = exec("BEGIN IMMEDIATE")) != SQLITE_OK) return fail(rc);
    if (!haveTable) {
        if ((rc = exec(kCreateTable)) != SQLITE_OK) return fail(rc);
        if ((rc = exec("COMMIT")) != SQLITE_OK) return fail(rc);
    } else {
        // Rewriting a header field journals page 1: the journal can be created beside the file
        // and the file is writable. Rolled back, so the file is unchanged.
        if ((rc = exec("PRAGMA user_version = " + std::to_string(userVersion))) != SQLITE_OK) return fail(rc);
        if ((rc = exec("ROLLBACK")) != SQLITE_OK) return fail(rc);
    }
    if ((rc = sqlite3_prepare_v2(s.handle,
                                 "INSERT INTO settings(key, value) VALUES(?1, ?2) "
                                 "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                 -1, &s.upsert, nullptr)) != SQLITE_OK)
        return fail(rc);
    // During play a lock is waited for only briefly: a frame must not stall for seconds.
    sqlite3_busy_timeout(s.handle, s.options.writeBusyTimeoutMs);
    persistent_ = true;
    fault_ = Fault::None;
    return true;
}

// Closes the file but keeps the cache, so values loaded before the failure stay readable. With the
// handle null, set() no longer tries to write.
void SettingsStore::runInMemory(Fault fault, const std::string& line) {
    impl_->close();
    persistent_ = false;
    fault_ = fault;
    log(line);
}

// Renames the damaged database and its side files under one time-stamped name, then opens a new
// store at the old path. openFile() has already closed the connection, so nothing holds the file
// during the rename. True only if the new store is usable.
bool SettingsStore::moveAside(const Failure& damage) {
    const std::string aside = path_ + ".damaged-" + std::to_string(std::time(nullptr));
    const std::string head = "Settings store " + path_ + " is damaged (" + damage.message + ")";
    // If that name is already taken the rename gives EEXIST, and the damaged file stays put rather
    // than overwriting the earlier one.
    if (const int err = renameNoReplace(path_, aside)) {
        runInMemory(Fault::Damaged, head + " and could not be moved to " + aside + " (" + std::strerror(err) +
                                        "): it is left in place, and progress of this run is kept in memory only");
        return false;
    }
    // A journal belongs with the file it was written for: it moves along, never deleted.
    std::string moved;
    std::string stuck;
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        if (!exists(path_ + suffix)) continue;
        if (const int err = renameNoReplace(path_ + suffix, aside + suffix))
            stuck += std::string(stuck.empty() ? "" : ", ") + "its " + (suffix + 1) + " (" + std::strerror(err) + ")";
        else
            moved += std::string(" and its ") + (suffix + 1);
    }
    const std::string done = head + "; moved it" + moved + " to " + aside;
    // SQLite would treat a leftover journal at the old path as belonging to the new database, so
    // no new file is created while one remains.
    if (!stuck.empty()) {
        runInMemory(Fault::Damaged, done + ", but could not move " + stuck +
                                        ": no fresh store is started beside it, and progress of this run is kept in "
                                        "memory only");
        return false;
    }
    Failure fresh;
    if (openFile(fresh)) {
        fault_ = Fault::None;
        log(done, " and started with fresh progress");
        return true;
    }
    runInMemory(classify(fresh.code, fresh.writing), done + ", but a fresh store could not be started (" +
                                                         fresh.message +
                                                         "): progress of this run is kept in memory only");
    return false;
}

// Writes the whole unsaved map or nothing. Needs an open handle and the prepared upsert; the
// caller sets the busy timeout first, which decides how long a lock is waited for. On failure the
// map is untouched, ready for another try.
bool SettingsStore::writeUnsaved(std::string& error, int& code) {
    Impl& s = *impl_;
    auto failed = [&](int rc) {
        code = rc & 0xff;
        error = sqlite3_errmsg(s.handle);
        // Autocommit is off only inside a transaction, so a failed BEGIN needs no rollback. The
        // error text is copied first because the ROLLBACK would replace it.
        if (!sqlite3_get_autocommit(s.handle)) sqlite3_exec(s.handle, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };
    // One transaction: the values kept in memory and the new one reach the disk together.
    int rc = sqlite3_exec(s.handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failed(rc);
    for (const auto& [key, value] : s.unsaved) {
        sqlite3_stmt* st = s.upsert;
        sqlite3_reset(st);
        sqlite3_bind_text(st, 1, key.c_str(), int(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(st, 2, value);
        rc = sqlite3_step(st);
        if (rc != SQLITE_DONE) {
            // failed() runs before the reset so that it reads the message of the failed step.
            failed(rc);
            sqlite3_reset(st);
            return false;
        }
        sqlite3_reset(st);
    }
    if ((rc = sqlite3_exec(s.handle, "COMMIT", nullptr, nullptr, nullptr)) != SQLITE_OK) return failed(rc);
    // Cleared only after COMMIT succeeds; until then these entries are the record of what the disk
    // lacks.
    s.unsaved.clear();
    return true;
}

int32_t SettingsStore::get(const std::string& key) const {
    auto it = impl_->cache.find(key);
    // A key never written reads as 0, the same as one stored with 0.
    return it == impl_->cache.end() ? 0 : it->second;
}

size_t SettingsStore::unsavedChanges() const {
    return impl_->unsaved.size();
}

// Returns true only when the value is on disk. False still leaves it readable through get() for
// this run. Repeated writes to one key hold a single unsaved entry with the latest value.
bool SettingsStore::set(const std::string& key, int32_t value) {
    Impl& s = *impl_;
    s.cache[key] = value;  // the run sees what the game wrote, saved or not
    s.unsaved[key] = value;
    if (!s.handle) return false;  // in memory for this run: said once at start-up
    const bool wasFine = fault_ == Fault::None;
    // Once a write has failed, later ones only try without waiting, until one succeeds.
    sqlite3_busy_timeout(s.handle, wasFine ? s.options.writeBusyTimeoutMs : 0);
    const size_t n = s.unsaved.size();
    std::string error;
    int code = SQLITE_OK;
    if (writeUnsaved(error, code)) {
        if (!wasFine)
            log("Settings store ", path_, " can be written again: the ", changes(n), " kept in memory ",
                n == 1 ? "is" : "are", " saved");
        fault_ = Fault::None;
        return true;
    }
    // Logged only on the change from working to failing; later failures stay quiet and keep the
    // first fault until a write succeeds.
    if (wasFine) {
        fault_ = classify(code, true);
        const char* what = fault_ == Fault::Locked     ? "is locked by another program"
                           : fault_ == Fault::ReadOnly ? "is read-only"
                           : fault_ == Fault::DiskFull ? "cannot be written because the disk is full"
                           : fault_ == Fault::Damaged  ? "is damaged"
                                                       : "cannot be written";
        log("Settings store ", path_, " ", what, " (", error, "): \"", key, "\" = ", value,
            " and later changes are kept in memory and written again with the next change and at exit");
    }
    return false;
}

// An empty variable is treated like an unset one. With neither set, the result is a relative path,
// which depends on the working directory.
std::string SettingsStore::defaultDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "wildshot").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "wildshot").string();
    return "wildshot-data";
}

SettingsStore* SettingsStore::current() {
    return g_current;
}
void SettingsStore::setCurrent(SettingsStore* store) {
    g_current = store;
}

int32_t Settings::getInt(const std::string& key) {
    SettingsStore* s = SettingsStore::current();
    // With no current store reads give 0, and setInt() below drops the value.
    return s ? s->get(key) : 0;
}

void Settings::setInt(const std::string& key, int32_t value) {
    if (SettingsStore* s = SettingsStore::current()) s->set(key, value);
}

}  // namespace ws
