#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/settings/SettingsStore.h"

namespace fs = std::filesystem;

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ws::Log::setEcho(false);
        ws::Log::clearCapture();
        dir = fs::temp_directory_path() / ("wildshot-settings-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(SettingsStoreTest, ValuesSurviveReopenAndAbsentKeysReadZero) {
    {
        ws::SettingsStore store(dir.string());
        EXPECT_TRUE(store.persistent());
        EXPECT_EQ(store.get("Coins"), 0);
        EXPECT_TRUE(store.set("Coins", 1200));
        EXPECT_TRUE(store.set("Unlocked", 7));
        EXPECT_TRUE(store.set("Coins", -5));  // last write wins
        EXPECT_TRUE(store.set("Score", 2147483647));
        EXPECT_TRUE(store.set("key with 'quotes'; DROP TABLE settings;--", 3));
    }
    ws::SettingsStore reopened(dir.string());
    EXPECT_EQ(reopened.get("Coins"), -5);
    EXPECT_EQ(reopened.get("Unlocked"), 7);
    EXPECT_EQ(reopened.get("Score"), 2147483647);
    EXPECT_EQ(reopened.get("coins"), 0) << "keys are case-sensitive";
    EXPECT_EQ(reopened.get("key with 'quotes'; DROP TABLE settings;--"), 3);
}

TEST_F(SettingsStoreTest, WriteIsOnDiskWhenItReturns) {
    ws::SettingsStore writer(dir.string());
    writer.set("Gun3", 1);
    // A second connection (as after a crash and restart) sees it while the first is open.
    ws::SettingsStore reader(dir.string());
    EXPECT_EQ(reader.get("Gun3"), 1);
}

TEST_F(SettingsStoreTest, DamagedFileIsMovedAsideWithOneClearLineAndTheGameStartsFresh) {
    fs::create_directories(dir);
    {
        std::ofstream junk(dir / "settings.db", std::ios::binary);
        junk << "this is not a database, it is a shopping list: milk, eggs, rifle oil";
    }
    ws::SettingsStore store(dir.string());
    EXPECT_TRUE(store.persistent());
    EXPECT_EQ(store.get("Coins"), 0);
    EXPECT_TRUE(store.set("Coins", 50));
    int asideFiles = 0;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("settings.db.damaged-", 0) == 0) ++asideFiles;
    EXPECT_EQ(asideFiles, 1) << "the damaged file is kept for inspection";
    int lines = 0;
    for (const auto& l : ws::Log::captured())
        if (l.find("damaged") != std::string::npos) {
            ++lines;
            EXPECT_NE(l.find((dir / "settings.db").string()), std::string::npos) << l;
        }
    EXPECT_EQ(lines, 1);
    ws::SettingsStore again(dir.string());
    EXPECT_EQ(again.get("Coins"), 50);
}

TEST_F(SettingsStoreTest, UnusableDirectoryFallsBackToMemoryWithALogLine) {
    fs::create_directories(dir);
    std::ofstream(dir / "blocker") << "a file where a folder should be";
    ws::SettingsStore store((dir / "blocker" / "inner").string());
    EXPECT_FALSE(store.persistent());
    EXPECT_TRUE(store.set("Coins", 9));
    EXPECT_EQ(store.get("Coins"), 9);
    EXPECT_TRUE(ws::Log::contains("in memory only"));
}
