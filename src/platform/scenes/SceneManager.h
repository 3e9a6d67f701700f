#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/System.h"

namespace ws {

class Scene;
class World;

/// Fills a new scene with its objects (scene content is C++, see src/content).
using SceneBuilder = std::function<void(Scene&)>;

/// A scene loading in the background. The loaded scene waits (progress 0.9) until
/// allowSceneActivation is set, then replaces the open scene at the end of that frame.
struct AsyncLoad {
    std::string sceneName;
    float progress = 0.f;              ///< 0 .. 0.9 while loading, 1 once activated
    bool isDone = false;               ///< the scene has replaced the open one
    bool allowSceneActivation = true;  ///< false holds the loaded scene back
    bool failed = false;
};

/// The build list of scenes and every way of moving between them: by name, by build
/// position, relative to the open scene, reload, background load, quit.
/// A target outside the list is a build fault: it is logged and the open scene stays.
class SceneManager : public System {
  public:
    explicit SceneManager(World& world);
    ~SceneManager() override;

    /// Appends a scene to the build list (its position is the number of scenes before it).
    void addToBuildList(std::string name, SceneBuilder builder);
    int buildCount() const { return int(list_.size()); }
    const std::string& nameAt(int index) const { return list_.at(size_t(index)).name; }
    /// Build position of `name`, or -1.
    int indexOf(const std::string& name) const;

    bool load(const std::string& name);
    bool load(int buildIndex);
    /// Loads the scene `offset` positions from the open one (0 reloads it).
    bool loadRelative(int offset);
    bool reload();
    std::shared_ptr<AsyncLoad> loadAsync(const std::string& name);

    /// Name and build position of the open scene ("" and -1 before any).
    const std::string& activeName() const;
    int activeIndex() const;

    void quit();
    /// Opens a web page in the system browser (headless: recorded and logged only).
    void openURL(const std::string& url);
    const std::vector<std::string>& openedURLs() const { return urls_; }
    /// How the windowed game opens pages; default: none (log only).
    void setUrlOpener(std::function<void(const std::string&)> opener) { urlOpener_ = std::move(opener); }

    /// The scene manager of the current world (nullptr when none is installed).
    static SceneManager* get();

    SystemSlot slot() const override { return SystemSlot::Scenes; }
    void beginFrame(World& world) override;

  private:
    struct Entry {
        std::string name;
        SceneBuilder build;
    };
    std::unique_ptr<Scene> build(int index);
    bool open(int index, const char* how);

    World* world_;
    std::vector<Entry> list_;
    std::vector<std::shared_ptr<AsyncLoad>> loads_;
    std::vector<std::unique_ptr<Scene>> staged_;
    std::vector<std::string> urls_;
    std::function<void(const std::string&)> urlOpener_;
};

}  // namespace ws
