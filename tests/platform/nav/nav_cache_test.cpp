// The bake cache: a scene loaded again is not baked again, in memory or from disk, and
// a damaged cache file costs a bake, never a crash.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/nav/NavBakeCache.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavTestScenes.h"

namespace ws {
namespace {

namespace fs = std::filesystem;

// Gives every test an empty cache folder of its own, named after the process and the test, and
// deletes it afterwards. SetUp only clears the path; creating the folder is left to the cache.
class NavCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id too: test runs of other build trees may share the folder's name.
        dir_ = fs::temp_directory_path() / ("wsnav-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier run that was cut short may have left files under the same name, and these
        // could turn an expected bake into a disk hit. A path that does not exist is no error
        // here.
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(NavCacheTest, SameSceneAgainIsNotBakedAgain) {
    NavBakeCache cache;
    NavMeshBuilder builder;
    builder.setCache(&cache);
    // The bake counter is static and shared by the whole test program, so the tests compare it
    // with a value taken beforehand and never with a fixed number.
    const int before = NavMeshBuilder::bakeCount();
    const auto first = builder.build(navtest::meadow());
    const auto second = builder.build(navtest::meadow());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(NavMeshBuilder::bakeCount(), before + 1);
    EXPECT_EQ(cache.stats().memoryHits, 1);
    EXPECT_NE(first.get(), second.get());  // each load gets its own mesh over the same bytes
    // Compares the handles, not the contents: both meshes must point at one shared block of baked
    // bytes.
    EXPECT_EQ(first->bakedData(), second->bakedData());
}

TEST_F(NavCacheTest, DiskCacheServesTheNextRun) {
    {
        // The block ends this cache's life, so the next one can only get the mesh from the folder.
        NavBakeCache cache(dir_.string());
        NavMeshBuilder builder;
        builder.setCache(&cache);
        ASSERT_TRUE(builder.build(navtest::meadow()));
    }
    NavBakeCache fresh(dir_.string());  // as after a restart: nothing in memory
    NavMeshBuilder builder;
    builder.setCache(&fresh);
    const int before = NavMeshBuilder::bakeCount();
    const auto mesh = builder.build(navtest::meadow());
    ASSERT_TRUE(mesh);
    EXPECT_EQ(NavMeshBuilder::bakeCount(), before);
    EXPECT_EQ(fresh.stats().diskHits, 1);
    // A path query shows that the mesh read from disk really works, beyond merely having loaded.
    EXPECT_EQ(mesh->findPath({-15, 0, 0}, {15, 0, 0}).status, NavPathStatus::Complete);
}

TEST_F(NavCacheTest, ChangedSceneOrSettingsBakeAgain) {
    NavBakeCache cache;
    NavMeshBuilder builder;
    builder.setCache(&cache);
    ASSERT_TRUE(builder.build(navtest::meadow()));
    // Taken after the first bake, so the two changes below account for exactly one bake each.
    const int before = NavMeshBuilder::bakeCount();

    NavBakeInput moved = navtest::meadow();
    moved.boxes[0].center.x += 1.0f;
    ASSERT_TRUE(builder.build(moved));
    EXPECT_EQ(NavMeshBuilder::bakeCount(), before + 1);

    NavBakeSettings wider;
    wider.agentRadius = 1.0f;
    // Same scene and same cache as the first build; only the agent radius differs, so the settings
    // must be part of the key as well.
    NavMeshBuilder other(wider);
    other.setCache(&cache);
    ASSERT_TRUE(other.build(navtest::meadow()));
    EXPECT_EQ(NavMeshBuilder::bakeCount(), before + 2);
}

TEST_F(NavCacheTest, DamagedFileIsIgnoredLoggedAndReplaced) {
    // Has to match the key a default-constructed builder works out for this scene, since it is
    // used below to find the file that the builder wrote.
    const uint64_t key = NavMeshBuilder::contentKey(navtest::meadow(), NavBakeSettings{});
    struct Damage {
        const char* name;
        void (*apply)(const fs::path&);
    };
    const Damage damages[] = {
        {"empty", [](const fs::path& p) { std::ofstream(p, std::ios::trunc); }},
        {"garbage",
         [](const fs::path& p) { std::ofstream(p, std::ios::trunc) << "not a navigation mesh at all, sorry"; }},
        {"truncated", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) - 100); }},
        {"flipped byte",
         [](const fs::path& p) {
             // Opening for both reading and writing keeps the existing contents, so one byte in
             // the middle is overwritten and the file's size stays the same. A check of the length
             // alone would not notice it.
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(std::streamoff(fs::file_size(p) / 2));
             f.put('\x5a');
         }},
    };
    for (const Damage& d : damages) {
        // Each kind of damage starts from a newly baked file, not from what the previous case left
        // behind.
        fs::remove_all(dir_);
        {
            NavBakeCache cache(dir_.string());
            NavMeshBuilder builder;
            builder.setCache(&cache);
            ASSERT_TRUE(builder.build(navtest::meadow()));
        }
        // A new cache with nothing in memory. The one that wrote the file could answer from memory
        // and never read the damaged copy.
        NavBakeCache cache(dir_.string());
        const fs::path file = cache.filePath(key);
        ASSERT_TRUE(fs::exists(file)) << d.name;
        d.apply(file);

        // Must exist before the build, as the message is logged while the damaged file is being
        // read.
        LogCapture log;
        NavMeshBuilder builder;
        builder.setCache(&cache);
        const int before = NavMeshBuilder::bakeCount();
        EXPECT_TRUE(builder.build(navtest::meadow())) << d.name;
        EXPECT_EQ(NavMeshBuilder::bakeCount(), before + 1) << d.name;
        EXPECT_EQ(cache.stats().damagedFiles, 1) << d.name;
        EXPECT_TRUE(log.contains("nav cache: ignoring")) << d.name;

        // Again a cache with empty memory, so find() has to read the file that the fallback bake
        // wrote over the damaged one.
        NavBakeCache reread(dir_.string());  // the rewritten file is good again
        EXPECT_TRUE(reread.find(key)) << d.name;
        EXPECT_EQ(reread.stats().damagedFiles, 0) << d.name;
    }
}

}  // namespace
}  // namespace ws
