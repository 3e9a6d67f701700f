#include "platform/settings/SettingsStore.h"

#include <sqlite3.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <unordered_map>

#include "platform/core/Log.h"

namespace ws {
namespace fs = std::filesystem;

namespace {
SettingsStore* g_current = nullptr;
}

struct SettingsStore::Db {
    sqlite3* handle = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    // Reads are frequent (coin counters refresh each frame): serve them from memory.
    std::unordered_map<std::string, int32_t> cache;
    ~Db() {
        sqlite3_finalize(select);
        sqlite3_finalize(upsert);
        if (handle) sqlite3_close(handle);
    }
};

SettingsStore::SettingsStore(const std::string& directory) {
    std::error_code ec;
    fs::create_directories(directory, ec);
    path_ = (fs::path(directory) / "settings.db").string();
    if (!open(true)) {
        log("Settings store ", path_, " cannot be opened; progress is kept in memory only this run");
        persistent_ = false;
        path_ = ":memory:";
        open(false);
    }
}

SettingsStore::~SettingsStore() {
    if (g_current == this) g_current = nullptr;
}

bool SettingsStore::open(bool allowRecovery) {
    auto attempt = [this](std::string& error) -> bool {
        db_ = std::make_unique<Db>();
        if (sqlite3_open_v2(path_.c_str(), &db_->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK) {
            error = db_->handle ? sqlite3_errmsg(db_->handle) : "out of memory";
            return false;
        }
        sqlite3_busy_timeout(db_->handle, 2000);
        char* err = nullptr;
        const char* setup =
            "PRAGMA synchronous=FULL;"
            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);";
        if (sqlite3_exec(db_->handle, setup, nullptr, nullptr, &err) != SQLITE_OK) {
            error = err ? err : "setup failed";
            sqlite3_free(err);
            return false;
        }
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db_->handle, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
            error = sqlite3_errmsg(db_->handle);
            return false;
        }
        const int rc = sqlite3_step(check);
        const std::string verdict =
            rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : sqlite3_errmsg(db_->handle);
        sqlite3_finalize(check);
        if (verdict != "ok") {
            error = verdict;
            return false;
        }
        sqlite3_stmt* all = nullptr;
        if (sqlite3_prepare_v2(db_->handle, "SELECT key, value FROM settings", -1, &all, nullptr) != SQLITE_OK) {
            error = sqlite3_errmsg(db_->handle);
            return false;
        }
        int step;
        while ((step = sqlite3_step(all)) == SQLITE_ROW) {
            const char* k = reinterpret_cast<const char*>(sqlite3_column_text(all, 0));
            db_->cache[k ? k : ""] = static_cast<int32_t>(sqlite3_column_int64(all, 1));
        }
        sqlite3_finalize(all);
        if (step != SQLITE_DONE) {
            error = sqlite3_errmsg(db_->handle);
            return false;
        }
        if (sqlite3_prepare_v2(db_->handle,
                               "INSERT INTO settings(key, value) VALUES(?1, ?2) "
                               "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                               -1, &db_->upsert, nullptr) != SQLITE_OK) {
            error = sqlite3_errmsg(db_->handle);
            return false;
        }
        return true;
    };
    std::string error;
    if (attempt(error)) return true;
    db_.reset();
    std::error_code ec;
    if (!allowRecovery || path_ == ":memory:" || !fs::is_regular_file(path_, ec)) return false;
    moveAside(error);
    error.clear();
    if (attempt(error)) return true;
    db_.reset();
    return false;
}

void SettingsStore::moveAside(const std::string& reason) {
    const std::string aside = path_ + ".damaged-" + std::to_string(std::time(nullptr));
    std::error_code ec;
    fs::rename(path_, aside, ec);
    for (const char* suffix : {"-journal", "-wal", "-shm"}) fs::remove(path_ + suffix, ec);
    if (ec)
        log("Settings store ", path_, " is damaged (", reason, ") and could not be moved aside: ", ec.message(),
            "; starting with fresh progress");
    else
        log("Settings store ", path_, " is damaged (", reason, "); moved it to ", aside,
            " and started with fresh progress");
}

int32_t SettingsStore::get(const std::string& key) const {
    if (!db_) return 0;
    auto it = db_->cache.find(key);
    return it == db_->cache.end() ? 0 : it->second;
}

bool SettingsStore::set(const std::string& key, int32_t value) {
    if (!db_) return false;
    sqlite3_stmt* s = db_->upsert;
    sqlite3_reset(s);
    sqlite3_bind_text(s, 1, key.c_str(), int(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(s, 2, value);
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    if (rc != SQLITE_DONE) {
        log("Settings store ", path_, ": could not save \"", key, "\" = ", value, ": ", sqlite3_errmsg(db_->handle));
        db_->cache[key] = value;  // the run still sees what the game wrote
        return false;
    }
    db_->cache[key] = value;
    return true;
}

std::string SettingsStore::defaultDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "wildshot").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "wildshot").string();
    return "wildshot-data";
}

SettingsStore* SettingsStore::current() { return g_current; }
void SettingsStore::setCurrent(SettingsStore* store) { g_current = store; }

int32_t Settings::getInt(const std::string& key) {
    SettingsStore* s = SettingsStore::current();
    return s ? s->get(key) : 0;
}

void Settings::setInt(const std::string& key, int32_t value) {
    if (SettingsStore* s = SettingsStore::current()) s->set(key, value);
}

}  // namespace ws
