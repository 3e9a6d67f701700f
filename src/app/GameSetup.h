#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/scenes/SceneManager.h"
#include "platform/settings/SettingsStore.h"

/// A running game without a window: the world with its services, the build list and the
/// saved progress. The windowed game and the tests both start from it.
class GameSession {
  public:
    /// `saveDir` empty: the player's data directory. `windowed` opens the sound card and
    /// reads SDL's input events; headless runs track sound and take injected input only.
    explicit GameSession(const std::string& saveDir, uint64_t seed = 1, bool windowed = false);
    ~GameSession();

    ws::World& world() { return *world_; }
    ws::SceneManager& scenes() { return *scenes_; }
    ws::SettingsStore& settings() { return *settings_; }

    /// Opens a scene of the build list or a tool scene by name; false (logged) for any other.
    bool open(const std::string& name);
    /// Opens `name`, or the first scene of the build list when it is empty; for any other
    /// name says on stderr which scenes there are and returns false.
    bool openFirst(const std::string& name);
    /// True for the names open() takes.
    bool canOpen(const std::string& name);
    /// The build list's scenes in order, then the tool scenes.
    std::vector<std::string> sceneNames();
    /// Runs `frames` frames of `realSeconds` each (1/60 s by default).
    void run(int frames, double realSeconds = 1.0 / 60.0);
    /// Name of the open scene.
    const std::string& sceneName() const { return scenes_->activeName(); }

  private:
    std::unique_ptr<ws::SettingsStore> settings_;
    std::unique_ptr<ws::World> world_;
    ws::SceneManager* scenes_ = nullptr;
};
