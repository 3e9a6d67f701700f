/*
 * Keeps the ordered list of scene builders and swaps the world's open scene on request. Direct
 * loads resolve to an index, build the new scene fully and then hand it to the world, so a refused
 * index or a builder that throws a std::exception leaves the open scene alone. Background loads
 * are queued and carried out by beginFrame, which reports through the shared AsyncLoad.
 */
#include "platform/scenes/SceneManager.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace ws {

SceneManager::SceneManager(World& world) : world_(&world) {}
SceneManager::~SceneManager() = default;

void SceneManager::addToBuildList(std::string name, SceneBuilder builder) {
    list_.push_back({std::move(name), std::move(builder)});
}

// With duplicate names the earliest entry wins.
int SceneManager::indexOf(const std::string& name) const {
    for (size_t i = 0; i < list_.size(); ++i)
        if (list_[i].name == name) return int(i);
    return -1;
}

const std::string& SceneManager::activeName() const {
    // The function returns a reference, so the no-scene case needs a string that outlives the
    // call.
    static const std::string none;
    Scene* s = world_->scene();
    return s ? s->name() : none;
}

int SceneManager::activeIndex() const {
    Scene* s = world_->scene();
    return s ? s->buildIndex() : -1;
}

// Expects an index already checked by the caller. The half-filled scene is destroyed when its
// builder throws, and null tells the caller to keep the open one.
std::unique_ptr<Scene> SceneManager::build(int index) {
    const Entry& e = list_[size_t(index)];
    std::unique_ptr<Scene> scene = world_->makeScene(e.name, index);
    try {
        e.build(*scene);
    } catch (const std::exception& ex) {
        log("Scene \"", e.name, "\" could not be built: ", ex.what());
        return nullptr;
    }
    return scene;
}

// `how` is only the wording of the target for the log line.
bool SceneManager::open(int index, const char* how) {
    if (index < 0 || index >= buildCount()) {
        log("Scene move to ", how, " is outside the build list of ", buildCount(), " scenes; staying in \"",
            activeName(), "\"");
        return false;
    }
    std::unique_ptr<Scene> scene = build(index);
    if (!scene) return false;
    world_->openScene(std::move(scene));
    return true;
}

bool SceneManager::load(const std::string& name) {
    const int index = indexOf(name);
    if (index < 0) {
        log("Scene \"", name, "\" is not in the build list; staying in \"", activeName(), "\"");
        return false;
    }
    return open(index, ("\"" + name + "\"").c_str());
}

bool SceneManager::load(int buildIndex) {
    return open(buildIndex, ("build position " + std::to_string(buildIndex)).c_str());
}

bool SceneManager::loadRelative(int offset) {
    // With no open scene activeIndex() is -1, so an offset of 1 gives position 0. From position 2,
    // an offset of -3 gives -1, which open() refuses.
    const int target = activeIndex() + offset;
    return open(target, ("build position " + std::to_string(target) + " (" + std::to_string(offset) + " from " +
                         std::to_string(activeIndex()) + ")")
                            .c_str());
}

bool SceneManager::reload() {
    if (activeIndex() < 0) {
        log("Reload asked with no open scene");
        return false;
    }
    return load(activeName());
}

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(const std::string& name) {
    auto op = std::make_shared<AsyncLoad>();
    op->sceneName = name;
    if (indexOf(name) < 0) {
        log("Scene \"", name, "\" is not in the build list; staying in \"", activeName(), "\"");
        op->failed = true;
        return op;
    }
    // loads_ and staged_ run in parallel: slot i of one belongs to slot i of the other, and null
    // marks a scene not built yet. Both must grow and shrink together.
    loads_.push_back(op);
    staged_.push_back(nullptr);
    return op;
}

void SceneManager::beginFrame(World& world) {
    for (size_t i = 0; i < loads_.size();) {
        AsyncLoad& op = *loads_[i];
        if (!staged_[i]) {
            // The build runs here, one frame after the request, so the caller's
            // loading panel has been drawn once before the work starts.
            staged_[i] = build(indexOf(op.sceneName));
            if (!staged_[i]) {
                op.failed = true;
                loads_.erase(loads_.begin() + long(i));
                staged_.erase(staged_.begin() + long(i));
                continue;
            }
            op.progress = 0.9f;
        }
        // A load that was never held back is built and activated in the same pass, so its caller
        // sees progress go from 0 to 1. A held one stays staged at 0.9 and is looked at again each
        // frame.
        if (op.allowSceneActivation) {
            op.progress = 1.f;
            op.isDone = true;
            world.openScene(std::move(staged_[i]));
            loads_.erase(loads_.begin() + long(i));
            staged_.erase(staged_.begin() + long(i));
            continue;
        }
        // Only a held load moves the index on; after an erase the next load already sits at i.
        ++i;
    }
}

void SceneManager::quit() {
    log("Quit requested");
    world_->requestQuit();
}

void SceneManager::openURL(const std::string& url) {
    urls_.push_back(url);
    log("Open page: ", url);
    if (urlOpener_) urlOpener_(url);
}

SceneManager* SceneManager::get() {
    World* w = World::current();
    return w ? w->system<SceneManager>() : nullptr;
}

}  // namespace ws
