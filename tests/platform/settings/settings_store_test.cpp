/*
 * Puts the settings store through normal use, damage, locks, full disks and read-only files, using
 * real SQLite files in a temporary folder. A write that returns false is not on disk, yet get()
 * still shows the new value during that run. persistent(), fault() and unsavedChanges() tell the
 * states apart, and the captured log shows what the player is told. Closing a store may write or
 * report pending values, so many tests end a block to close it before they reopen the file.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/core/Log.h"
#include "platform/settings/SettingsStore.h"

namespace fs = std::filesystem;
using Fault = ws::SettingsStore::Fault;
using Clock = std::chrono::steady_clock;

namespace {

/// Another program's connection to the same file (a real second SQLite connection).
class OtherConnection {
  public:
    // Opened without the create flag, so the database must already exist, which is why the tests
    // call savedProgress() first.
    explicit OtherConnection(const fs::path& file) {
        EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    }
    ~OtherConnection() { sqlite3_close_v2(db_); }
    // Returns SQLite's result code. No busy timeout is set on this connection, so a conflicting
    // lock fails at once instead of waiting.
    int exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); }

  private:
    sqlite3* db_ = nullptr;
};

// Reads bytes unchanged, so files can be compared exactly. A file that cannot be opened gives an
// empty string.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Captured lines that contain `fragment`.
int linesWith(const std::string& fragment) {
    // Counts lines and not occurrences: a line holding the fragment twice adds one.
    int n = 0;
    for (const auto& l : ws::Log::captured())
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}

double secondsSince(Clock::time_point t0) {
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// Shortens the wait for a lock at start-up and at exit. The tests depend on the number: they
// expect at least 0.25 s of waiting, and one log text quotes 300 ms.
ws::SettingsStore::Options quickTimeout() {
    ws::SettingsStore::Options o;
    o.openBusyTimeoutMs = 300;
    return o;
}

}  // namespace

// Gives a test its own folder and an empty log capture, with helpers to create saved progress and
// to find files that were moved aside. The folder is not created in SetUp, because the store makes
// it; tests that plant something there first must create it themselves.
class SettingsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The log is shared by the whole process, and many tests count its lines exactly, so lines
        // from an earlier test must go.
        ws::Log::setEcho(false);
        ws::Log::clearCapture();
        dir = fs::temp_directory_path() / ("wildshot-settings-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id and test name may have left.
        fs::remove_all(dir);
    }
    void TearDown() override {
        std::error_code ec;
        // The folder may have been made read-only, and its contents cannot be deleted until the
        // owner can write to it again. The error code keeps clean-up from throwing.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
    fs::path db() const { return dir / "settings.db"; }
    /// Saves Coins = 1200 and Unlocked = 7 and closes the store.
    void savedProgress() {
        // The store closes when this method returns, so the caller starts from a complete file
        // that nobody holds open.
        ws::SettingsStore store(dir.string());
        ASSERT_TRUE(store.set("Coins", 1200));
        ASSERT_TRUE(store.set("Unlocked", 7));
        ws::Log::clearCapture();
    }
    // Counts every entry with the prefix, including folders and moved journals. A result of 1
    // therefore also shows that nothing else was moved along. The folder must exist, or the
    // iterator throws.
    int asideFiles() const {
        int n = 0;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind("settings.db.damaged-", 0) == 0) ++n;
        return n;
    }
    // Returns the moved database and skips a journal moved with it, since folder order is
    // unspecified. With no match the path is empty.
    fs::path asideFile() const {
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind("settings.db.damaged-", 0) == 0 &&
                e.path().filename().string().find("-journal") == std::string::npos)
                return e.path();
        return {};
    }
    fs::path dir;
};

TEST_F(SettingsStoreTest, ValuesSurviveReopenAndAbsentKeysReadZero) {
    {
        ws::SettingsStore store(dir.string());
        EXPECT_TRUE(store.persistent());
        EXPECT_EQ(store.fault(), Fault::None);
        EXPECT_EQ(store.get("Coins"), 0);
        EXPECT_TRUE(store.set("Coins", 1200));
        EXPECT_TRUE(store.set("Unlocked", 7));
        EXPECT_TRUE(store.set("Coins", -5));  // last write wins
        EXPECT_TRUE(store.set("Score", 2147483647));
        // The quotes and the SQL inside the key must be stored as plain data. Reading it back
        // below, along with the other keys, shows that the table survived.
        EXPECT_TRUE(store.set("key with 'quotes'; DROP TABLE settings;--", 3));
        EXPECT_EQ(store.unsavedChanges(), 0u);
    }
    // The first store is closed by now, so these values can only come from the file.
    ws::SettingsStore reopened(dir.string());
    EXPECT_EQ(reopened.get("Coins"), -5);
    EXPECT_EQ(reopened.get("Unlocked"), 7);
    EXPECT_EQ(reopened.get("Score"), 2147483647);
    EXPECT_EQ(reopened.get("coins"), 0) << "keys are case-sensitive";
    EXPECT_EQ(reopened.get("key with 'quotes'; DROP TABLE settings;--"), 3);
    // A healthy run logs nothing. The message after << is evaluated only on failure, so front() is
    // not called on an empty list.
    EXPECT_TRUE(ws::Log::captured().empty()) << ws::Log::captured().front();
}

TEST_F(SettingsStoreTest, WriteIsOnDiskWhenItReturns) {
    ws::SettingsStore writer(dir.string());
    EXPECT_TRUE(writer.set("Gun3", 1));
    // A second connection (as after a crash and restart) sees it while the first is open.
    ws::SettingsStore reader(dir.string());
    EXPECT_EQ(reader.get("Gun3"), 1);
}

TEST_F(SettingsStoreTest, NonDatabaseFileIsMovedAsideWithOneClearLineAndTheGameStartsFresh) {
    fs::create_directories(dir);
    const std::string junk = "this is not a database, it is a shopping list: milk, eggs, rifle oil";
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the store opens it.
    std::ofstream(db(), std::ios::binary) << junk;
    {
        ws::SettingsStore store(dir.string());
        EXPECT_TRUE(store.persistent());
        EXPECT_EQ(store.fault(), Fault::None);
        EXPECT_EQ(store.get("Coins"), 0);
        EXPECT_TRUE(store.set("Coins", 50));
    }
    EXPECT_EQ(asideFiles(), 1) << "the damaged file is kept for inspection";
    EXPECT_EQ(readAll(asideFile()), junk);
    ASSERT_EQ(ws::Log::captured().size(), 1u);
    const std::string& line = ws::Log::captured()[0];
    EXPECT_NE(line.find(db().string() + " is damaged (file is not a database)"), std::string::npos) << line;
    EXPECT_NE(line.find("moved it to " + asideFile().string() + " and started with fresh progress"), std::string::npos)
        << line;
    // A second start must find the fresh database that replaced the junk, with the 50 saved in it.
    ws::SettingsStore again(dir.string());
    EXPECT_EQ(again.get("Coins"), 50);
}

TEST_F(SettingsStoreTest, CorruptDatabaseIsMovedAsideWithTheRealOutcome) {
    savedProgress();
    // Garbage bytes over every page after the first: the header is fine, the tables are not.
    const uintmax_t size = fs::file_size(db());
    // Without a second page there would be nothing to overwrite, and the test would pass over an
    // undamaged file.
    ASSERT_GT(size, 4096u);
    std::string garbage;
    // A fixed pattern makes the damage the same in each run: offset 4096 gives 0xA5 and offset
    // 4097 gives 0xA5 ^ 7 = 0xA2.
    for (uintmax_t i = 4096; i < size; ++i) garbage.push_back(char(0xA5 ^ (i * 7)));
    {
        // Opening with both in and out keeps the existing bytes; out alone would truncate the file
        // and lose the intact first page.
        std::fstream f(db(), std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(4096);
        f.write(garbage.data(), std::streamsize(garbage.size()));
    }
    // Taken after the damage, so the comparison below shows that the store did not alter the file
    // before moving it.
    const std::string corrupt = readAll(db());
    ws::SettingsStore store(dir.string());
    EXPECT_TRUE(store.persistent());
    EXPECT_EQ(store.get("Coins"), 0) << "fresh progress";
    EXPECT_EQ(asideFiles(), 1);
    EXPECT_EQ(readAll(asideFile()), corrupt) << "moved, not rewritten";
    ASSERT_EQ(ws::Log::captured().size(), 1u);
    const std::string& line = ws::Log::captured()[0];
    // The match stops at the bracket because the reason inside comes from SQLite and may differ
    // with the kind of damage.
    EXPECT_NE(line.find(db().string() + " is damaged ("), std::string::npos) << line;
    EXPECT_NE(line.find("moved it to " + asideFile().string()), std::string::npos) << line;
}

TEST_F(SettingsStoreTest, FailedMoveIsReportedAsFailedAndTheFileIsKept) {
    fs::create_directories(dir);
    const std::string junk = "not a database";
    std::ofstream(db(), std::ios::binary) << junk;
    // Every name the file could be moved to in the next minute is taken by a folder.
    const std::time_t now = std::time(nullptr);
    // The names end in a time in whole seconds. This takes 62 of them, from two seconds ago to 59
    // seconds ahead, so the store must start within that span. The inner folder keeps them from
    // being empty.
    for (std::time_t t = now - 2; t < now + 60; ++t) {
        fs::create_directories(dir / ("settings.db.damaged-" + std::to_string(t)) / "something");
    }
    {
        ws::SettingsStore store(dir.string());
        EXPECT_FALSE(store.persistent());
        EXPECT_EQ(store.fault(), Fault::Damaged);
        EXPECT_FALSE(store.set("Coins", 9));
        EXPECT_EQ(store.get("Coins"), 9) << "the run still sees what the game wrote";
    }
    EXPECT_EQ(readAll(db()), junk) << "the file is left in place, unchanged";
    ASSERT_EQ(ws::Log::captured().size(), 1u);
    const std::string& line = ws::Log::captured()[0];
    EXPECT_NE(line.find(db().string() + " is damaged (file is not a database) and could not be moved to "),
              std::string::npos)
        << line;
    EXPECT_NE(line.find("(File exists): it is left in place, and progress of this run is kept in memory only"),
              std::string::npos)
        << line;
    // A failed move must not be reported with the words used for a successful one.
    EXPECT_EQ(line.find("moved it"), std::string::npos) << line;
    EXPECT_EQ(line.find("fresh"), std::string::npos) << line;

    // Once the names are free, the next start moves it.
    for (std::time_t t = now - 2; t < now + 60; ++t) fs::remove_all(dir / ("settings.db.damaged-" + std::to_string(t)));
    ws::Log::clearCapture();
    ws::SettingsStore next(dir.string());
    EXPECT_TRUE(next.persistent());
    // The blocking folders share the prefix and would be counted here too, so they had to be
    // removed first.
    EXPECT_EQ(asideFiles(), 1);
    EXPECT_EQ(readAll(asideFile()), junk);
    EXPECT_EQ(linesWith("moved it to"), 1);
}

TEST_F(SettingsStoreTest, WriteLockHeldAtStartUpLeavesTheFileAloneAndRunsInMemory) {
    savedProgress();
    OtherConnection other(db());
    // BEGIN IMMEDIATE takes the write lock but still lets others read, so the store can show 1200
    // although it cannot save. The insert makes SQLite create the journal file checked below.
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
    ASSERT_EQ(other.exec("INSERT INTO settings VALUES('Other', 1)"), SQLITE_OK);
    ASSERT_TRUE(fs::exists(dir / "settings.db-journal")) << "the other connection has a journal";
    {
        const auto t0 = Clock::now();
        ws::SettingsStore store(dir.string(), quickTimeout());
        const double waited = secondsSince(t0);
        // The limit is a little under the 300 ms timeout to allow for timer precision; the upper
        // one catches a store that waits far longer.
        EXPECT_GE(waited, 0.25) << "the busy timeout is waited out";
        EXPECT_LT(waited, 2.0);
        EXPECT_FALSE(store.persistent());
        EXPECT_EQ(store.fault(), Fault::Locked);
        EXPECT_EQ(store.get("Coins"), 1200) << "the saved progress could be read and is shown";
        EXPECT_TRUE(fs::exists(dir / "settings.db-journal")) << "another connection's journal is never touched";
        EXPECT_EQ(asideFiles(), 0);
        ASSERT_EQ(ws::Log::captured().size(), 1u);
        const std::string& line = ws::Log::captured()[0];
        EXPECT_NE(line.find(db().string() + " is locked by another program (database is locked, still after 300 ms)"),
                  std::string::npos)
            << line;
        EXPECT_NE(line.find("left untouched"), std::string::npos) << line;
        EXPECT_NE(line.find("progress of this run is kept in memory only"), std::string::npos) << line;
        EXPECT_EQ(line.find("damaged"), std::string::npos) << line;

        EXPECT_FALSE(store.set("Coins", 5));
        EXPECT_FALSE(store.set("Unlocked", 8));
        EXPECT_EQ(store.get("Coins"), 5);
        EXPECT_EQ(ws::Log::captured().size(), 1u) << "said once, not at every write";
        // COMMIT needs every reader gone and does not wait here, so it would fail if the store had
        // left a read lock behind.
        EXPECT_EQ(other.exec("COMMIT"), SQLITE_OK) << "the other program's transaction is intact";
    }
    // The store above is closed now. A store that began in memory must not write its 5 and 8 at
    // exit, even though the lock is free again.
    ws::SettingsStore reopened(dir.string());
    EXPECT_TRUE(reopened.persistent());
    EXPECT_EQ(reopened.get("Coins"), 1200) << "the memory store never overwrote the saved progress";
    EXPECT_EQ(reopened.get("Unlocked"), 7);
    EXPECT_EQ(reopened.get("Other"), 1);
}

TEST_F(SettingsStoreTest, ExclusiveLockAtStartUpIsNotDamage) {
    savedProgress();
    OtherConnection other(db());
    // Unlike BEGIN IMMEDIATE, this shuts out readers as well. The store therefore reads 0 instead
    // of 1200 and logs a different sentence, but must still not take the unreadable file for a
    // damaged one.
    ASSERT_EQ(other.exec("BEGIN EXCLUSIVE"), SQLITE_OK);
    ASSERT_EQ(other.exec("INSERT INTO settings VALUES('Other', 2)"), SQLITE_OK);
    {
        ws::SettingsStore store(dir.string(), quickTimeout());
        EXPECT_FALSE(store.persistent());
        EXPECT_EQ(store.fault(), Fault::Locked);
        EXPECT_EQ(store.get("Coins"), 0) << "nothing could be read";
        EXPECT_TRUE(fs::exists(db()));
        EXPECT_TRUE(fs::exists(dir / "settings.db-journal"));
        EXPECT_EQ(asideFiles(), 0);
        ASSERT_EQ(ws::Log::captured().size(), 1u);
        EXPECT_NE(ws::Log::captured()[0].find(db().string() + " is locked by another program"), std::string::npos);
        EXPECT_NE(ws::Log::captured()[0].find("the saved progress cannot be read in this run, and progress of this "
                                              "run is kept in memory only"),
                  std::string::npos)
            << ws::Log::captured()[0];
        EXPECT_FALSE(store.set("Coins", 3));
        EXPECT_EQ(store.get("Coins"), 3);
        EXPECT_EQ(other.exec("COMMIT"), SQLITE_OK);
    }
    ws::SettingsStore reopened(dir.string());
    EXPECT_EQ(reopened.get("Coins"), 1200);
    EXPECT_EQ(reopened.get("Other"), 2);
}

TEST_F(SettingsStoreTest, LockMetByAWriteDuringPlayDoesNotFreezeAndTheValueIsWrittenLater) {
    savedProgress();
    // The store opens before the lock is taken, so it stays persistent and keeps failed writes for
    // later. A store that meets the lock at start-up works in memory for the whole run instead.
    ws::SettingsStore store(dir.string());  // the game's own timeouts
    ASSERT_TRUE(store.persistent());
    OtherConnection other(db());
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
    ASSERT_EQ(other.exec("INSERT INTO settings VALUES('Other', 1)"), SQLITE_OK);

    auto t0 = Clock::now();
    EXPECT_FALSE(store.set("Coins", 1300));
    EXPECT_LT(secondsSince(t0), 0.5) << "a write waits only briefly for a lock";
    EXPECT_EQ(store.get("Coins"), 1300);
    EXPECT_TRUE(store.persistent());
    EXPECT_EQ(store.fault(), Fault::Locked);
    EXPECT_EQ(store.unsavedChanges(), 1u);
    ASSERT_EQ(ws::Log::captured().size(), 1u);
    const std::string line = ws::Log::captured()[0];
    EXPECT_NE(line.find(db().string() + " is locked by another program (database is locked): \"Coins\" = 1300"),
              std::string::npos)
        << line;
    EXPECT_NE(line.find("kept in memory and written again"), std::string::npos) << line;

    t0 = Clock::now();
    // The limit covers all 20 writes together, about 25 ms each. Only the last value, 19, has to
    // reach the file.
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(store.set("Gun", i));
    EXPECT_LT(secondsSince(t0), 0.5) << "later writes do not wait again";
    EXPECT_FALSE(store.set("Coins", 1400));
    EXPECT_EQ(ws::Log::captured().size(), 1u) << "logged once, not at every write";
    // Counts changed keys and not calls: the 22 failed writes touched only Coins and Gun.
    EXPECT_EQ(store.unsavedChanges(), 2u);
    {
        ws::SettingsStore::Options readOnly;
        readOnly.readOnly = true;
        // Reading is still possible under the other connection's write lock. This store logs its
        // own read-only line, so it opens after the line count above, and the capture is cleared
        // afterwards.
        ws::SettingsStore look(dir.string(), readOnly);
        EXPECT_EQ(look.get("Coins"), 1200) << "nothing half-written";
    }
    ws::Log::clearCapture();

    ASSERT_EQ(other.exec("COMMIT"), SQLITE_OK);
    // The lock is free, so this write also carries the waiting ones. The 3 in the log line are
    // Coins, Gun and the new Level.
    EXPECT_TRUE(store.set("Level", 3)) << "the next write saves it and everything kept in memory";
    EXPECT_EQ(store.unsavedChanges(), 0u);
    EXPECT_EQ(store.fault(), Fault::None);
    EXPECT_EQ(linesWith(db().string() + " can be written again: the 3 changes kept in memory are saved"), 1)
        << (ws::Log::captured().empty() ? "" : ws::Log::captured()[0]);
    ws::SettingsStore reader(dir.string());
    EXPECT_EQ(reader.get("Coins"), 1400);
    EXPECT_EQ(reader.get("Gun"), 19);
    EXPECT_EQ(reader.get("Level"), 3);
    EXPECT_EQ(reader.get("Other"), 1) << "the other program's write is kept";
    EXPECT_EQ(reader.get("Unlocked"), 7);
}

TEST_F(SettingsStoreTest, ValuesKeptInMemoryAreWrittenAtExit) {
    savedProgress();
    OtherConnection other(db());
    {
        ws::SettingsStore store(dir.string());
        ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
        EXPECT_FALSE(store.set("Coins", 1500));
        // The lock goes away before the store closes, and no further set() follows, so only the
        // closing store can write the 1500.
        ASSERT_EQ(other.exec("ROLLBACK"), SQLITE_OK);
        // Drops the line about the lock while the store is still open, so what remains after the
        // block was logged at exit.
        ws::Log::clearCapture();
    }
    EXPECT_EQ(linesWith(db().string() + ": the 1 change kept in memory is saved at exit"), 1);
    ws::SettingsStore reopened(dir.string());
    EXPECT_EQ(reopened.get("Coins"), 1500);
}

TEST_F(SettingsStoreTest, ValuesThatCannotBeWrittenAtExitAreReportedLost) {
    savedProgress();
    OtherConnection other(db());
    // Held by pointer so that reset() closes the store at a chosen moment and the wait can be
    // timed.
    auto store = std::make_unique<ws::SettingsStore>(dir.string(), quickTimeout());
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
    EXPECT_FALSE(store->set("Coins", 1500));
    ws::Log::clearCapture();
    const auto t0 = Clock::now();
    store.reset();
    EXPECT_GE(secondsSince(t0), 0.25) << "exit waits as long as start-up for the lock";
    ASSERT_EQ(ws::Log::captured().size(), 1u);
    EXPECT_EQ(ws::Log::captured()[0], "Settings store " + db().string() +
                                          ": 1 change of this run could not be saved at exit (database is locked) "
                                          "and is lost");
    // Frees the lock first, or the reopened store would run into it at start-up.
    ASSERT_EQ(other.exec("ROLLBACK"), SQLITE_OK);
    ws::SettingsStore reopened(dir.string());
    EXPECT_EQ(reopened.get("Coins"), 1200);
}

TEST_F(SettingsStoreTest, FolderNamedSettingsDbGetsOneClearLineAndTheGameRuns) {
    // Creates a folder under the database's own name, with something inside whose survival can be
    // checked.
    fs::create_directories(db() / "keep");
    ws::SettingsStore store(dir.string());
    EXPECT_FALSE(store.persistent());
    EXPECT_EQ(store.fault(), Fault::NotAFile);
    EXPECT_FALSE(store.set("Coins", 9));
    EXPECT_EQ(store.get("Coins"), 9);
    EXPECT_TRUE(fs::is_directory(db() / "keep")) << "left alone";
    EXPECT_EQ(asideFiles(), 0);
    ASSERT_EQ(ws::Log::captured().size(), 1u);
    EXPECT_EQ(ws::Log::captured()[0], "Settings store " + db().string() +
                                          " is a folder, not a save file: it is left alone, and progress of this run "
                                          "is kept in memory only");
}

TEST_F(SettingsStoreTest, DanglingLinkNamedSettingsDbGetsOneClearLineAndTheGameRuns) {
    fs::create_directories(dir);
    // The folder "gone" is not created, so the link points nowhere. The target must still be
    // absent at the end, which shows that the store did not create a file through the link.
    const fs::path target = dir / "gone" / "settings.db";
    fs::create_symlink(target, db());
    ws::SettingsStore store(dir.string());
    EXPECT_FALSE(store.persistent());
    EXPECT_EQ(store.fault(), Fault::NotAFile);
    EXPECT_FALSE(store.set("Coins", 9));
    EXPECT_EQ(store.get("Coins"), 9);
    // symlink_status looks at the link itself; a plain exists() would follow it and report false.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(db())));
    EXPECT_FALSE(fs::exists(target));
    ASSERT_EQ(ws::Log::captured().size(), 1u);
    EXPECT_EQ(ws::Log::captured()[0], "Settings store " + db().string() + " is a link to " + target.string() +
                                          ", which does not exist: it is left alone, and progress of this run is "
                                          "kept in memory only");
}

TEST_F(SettingsStoreTest, ReadOnlyStoreIsNoticedAtStartUpAndSaidOnce) {
    savedProgress();
    {
        ws::SettingsStore::Options o;
        o.readOnly = true;
        ws::SettingsStore store(dir.string(), o);
        EXPECT_FALSE(store.persistent());
        EXPECT_EQ(store.fault(), Fault::ReadOnly);
        EXPECT_EQ(store.get("Coins"), 1200) << "the saved progress is shown";
        ASSERT_EQ(ws::Log::captured().size(), 1u) << "noticed at start-up, before any write";
        EXPECT_EQ(ws::Log::captured()[0], "Settings store " + db().string() +
                                              " is read-only (the file is open read-only): it is left untouched; the "
                                              "saved progress is shown, but progress of this run is kept in memory "
                                              "only");
        for (int i = 0; i < 5; ++i) EXPECT_FALSE(store.set("Coins", 1300 + i));
        EXPECT_EQ(store.get("Coins"), 1304);
        // Five writes to one key leave one unsaved change, holding the last value 1300 + 4 = 1304.
        EXPECT_EQ(store.unsavedChanges(), 1u);
        EXPECT_EQ(ws::Log::captured().size(), 1u) << "said once, not at every write";
    }
    // Closing adds no second line, since the start-up line already said that this run is not
    // saved.
    EXPECT_EQ(ws::Log::captured().size(), 1u);
    ws::SettingsStore reopened(dir.string());
    EXPECT_EQ(reopened.get("Coins"), 1200);
    EXPECT_EQ(asideFiles(), 0);
}

// File modes stop an ordinary user, not root (CI): this runs the store in a child process
// that has given up root, against a read-only folder and then a read-only file.
TEST_F(SettingsStoreTest, ReadOnlyFolderAndFileAsAnOrdinaryUser) {
    savedProgress();
    // Returns the child's exit code: 0 for success, 77 if root could not be given up, 100 if it
    // did not exit normally. Otherwise the bits add up: 1 for the wrong state, 2 for the wrong
    // value, 4 for the wrong log. A 5 means state and log.
    auto runAsUser = [&](const std::string& expected) -> int {
        // Failed expectations in a forked child would not reach the parent's test result, so the
        // child reports through its exit code.
        const pid_t pid = fork();
        if (pid == 0) {
            // The group has to change first: once the user id is no longer root, the process may
            // not change its group.
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) _exit(77);
            ws::Log::clearCapture();
            ws::SettingsStore store(dir.string());
            int bad = 0;
            if (store.persistent() || store.fault() != Fault::ReadOnly) bad |= 1;
            if (store.get("Coins") != 1200) bad |= 2;
            store.set("Coins", 1);
            store.set("Coins", 2);
            if (ws::Log::captured().size() != 1 ||
                ws::Log::captured()[0].find("Settings store " + db().string() + " " + expected) != 0)
                bad |= 4;
            // _exit skips destructors and the test framework's own shutdown, so the child neither
            // closes the store nor repeats the parent's clean-up.
            _exit(bad);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
    };
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    // The file itself stays writable for everyone, so only the folder stands in the way: SQLite
    // has to create its journal there.
    fs::permissions(db(), fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec));
    int rc = runAsUser("cannot be written: its folder is read-only (");
    // Leaves with the folder still read-only; TearDown gives the owner's rights back.
    if (rc == 77) GTEST_SKIP() << "cannot give up root here";
    EXPECT_EQ(rc, 0) << "read-only folder";
    // Now the other way round: the folder is writable and the file is not.
    fs::permissions(dir, fs::perms::all);
    fs::permissions(db(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(runAsUser("is read-only (the file is open read-only): it is left untouched; the saved progress is shown"),
              0)
        << "read-only file";
    fs::permissions(db(), fs::perms::owner_read | fs::perms::owner_write);
    ws::SettingsStore reopened(dir.string());
    EXPECT_EQ(reopened.get("Coins"), 1200);
}

TEST_F(SettingsStoreTest, FullDiskAtStartUpIsNotDamageAndIsSaidOnce) {
    ws::SettingsStore::Options o;
    o.maxPageCount = 1;  // a new store needs three pages
    ws::SettingsStore store(dir.string(), o);
    EXPECT_FALSE(store.persistent());
    EXPECT_EQ(store.fault(), Fault::DiskFull);
    EXPECT_EQ(asideFiles(), 0);
    ASSERT_EQ(ws::Log::captured().size(), 1u);
    EXPECT_EQ(ws::Log::captured()[0], "Settings store " + db().string() +
                                          " cannot be written because the disk is full (database or disk is full): "
                                          "progress of this run is kept in memory only");
    EXPECT_FALSE(store.set("Coins", 5));
    EXPECT_FALSE(store.set("Coins", 6));
    EXPECT_EQ(store.get("Coins"), 6);
    EXPECT_EQ(ws::Log::captured().size(), 1u);
}

TEST_F(SettingsStoreTest, FullDiskDuringPlayIsNotDamageAndIsSaidOnce) {
    savedProgress();
    int saved = 0;
    {
        // SQLite does not set the page limit below the file's present size, so 1 here freezes the
        // file as it is. In a new store the same value stops the tables from being created.
        ws::SettingsStore::Options o;
        o.maxPageCount = 1;  // no more pages than the file has now
        ws::SettingsStore store(dir.string(), o);
        ASSERT_TRUE(store.persistent());
        EXPECT_TRUE(store.set("Coins", 1250)) << "a change that needs no new page is saved";
        // Values are only integers, so long keys are what fills the remaining space within a few
        // writes.
        const std::string pad(300, 'x');
        int i = 0;
        for (; i < 200 && store.set("Trophy" + std::to_string(i) + pad, i + 1); ++i) {
        }
        // The loop stops at the first refused write, so this is both the number of trophies saved
        // and the index of the first one lost. If Trophy0 to Trophy7 fit, saved is 8 and Trophy8
        // holds 9 in memory only.
        saved = i;
        ASSERT_LT(saved, 200) << "the page limit is reached";
        EXPECT_EQ(store.fault(), Fault::DiskFull);
        // A disk that fills up during play does not turn the store into a memory-only one.
        EXPECT_TRUE(store.persistent());
        for (int j = 0; j < 5; ++j) EXPECT_FALSE(store.set("More" + std::to_string(j) + pad, j));
        EXPECT_EQ(store.get("More4" + pad), 4);
        EXPECT_EQ(store.get("Trophy" + std::to_string(saved) + pad), saved + 1);
        EXPECT_EQ(asideFiles(), 0);
        // The line names the first key refused. The match ends before the padding.
        EXPECT_EQ(linesWith(db().string() +
                            " cannot be written because the disk is full (database or disk is full): "
                            "\"Trophy" +
                            std::to_string(saved)),
                  1);
        EXPECT_EQ(ws::Log::captured().size(), 1u) << "said once";
        ws::Log::clearCapture();
    }
    // The six are the one refused trophy and the five More keys.
    EXPECT_EQ(linesWith("6 changes of this run could not be saved at exit (database or disk is full) and are lost"), 1);
    ws::SettingsStore reopened(dir.string());
    EXPECT_EQ(reopened.get("Coins"), 1250);
    EXPECT_EQ(reopened.get("Unlocked"), 7);
    // The free space may not have held even one trophy, and then there is nothing to look for.
    if (saved > 0) {
        EXPECT_EQ(reopened.get("Trophy0" + std::string(300, 'x')), 1) << "saved before the disk was full";
    }
    EXPECT_EQ(reopened.get("Trophy" + std::to_string(saved) + std::string(300, 'x')), 0) << "reported lost";
    EXPECT_EQ(asideFiles(), 0);
}

TEST_F(SettingsStoreTest, UnusableDirectoryFallsBackToMemoryWithALogLine) {
    fs::create_directories(dir);
    std::ofstream(dir / "blocker") << "a file where a folder should be";
    // The parent of this path is an ordinary file, so the folder cannot be created and no database
    // can be opened.
    ws::SettingsStore store((dir / "blocker" / "inner").string());
    EXPECT_FALSE(store.persistent());
    EXPECT_EQ(store.fault(), Fault::CannotOpen);
    EXPECT_FALSE(store.set("Coins", 9)) << "not on disk";
    EXPECT_EQ(store.get("Coins"), 9);
    ASSERT_EQ(ws::Log::captured().size(), 1u);
    EXPECT_NE(ws::Log::captured()[0].find((dir / "blocker" / "inner" / "settings.db").string()), std::string::npos);
    EXPECT_TRUE(ws::Log::contains("in memory only"));
}
