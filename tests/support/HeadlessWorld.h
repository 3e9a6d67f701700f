#pragma once
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"

/// A fresh world with a scene open, a settings store in a private temporary folder and
/// the run statics as at program start.
struct HeadlessWorld {
    std::string dir;
    std::unique_ptr<ws::SettingsStore> store;
    ws::World world;
    ws::Scene* scene = nullptr;

    explicit HeadlessWorld(bool withScene = true) {
        ws::Log::setEcho(false);
        ws::Log::clearCapture();
        ws::Random::seed(12345);
        static int counter = 0;
        dir = (std::filesystem::temp_directory_path() /
               ("wildshot-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                  .string();
        std::filesystem::remove_all(dir);
        store = std::make_unique<ws::SettingsStore>(dir);
        ws::SettingsStore::setCurrent(store.get());
        if (withScene) {
            world.openScene(world.makeScene("Test", 0));
            scene = world.scene();
        }
    }
    ~HeadlessWorld() {
        ws::SettingsStore::setCurrent(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    /// Frames of one physics step each (0.02 s) unless told otherwise.
    void frames(int n, double dt = 0.02) {
        for (int i = 0; i < n; ++i) world.runFrame(dt);
    }
};
