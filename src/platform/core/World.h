#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/Scheduler.h"
#include "platform/core/System.h"
#include "platform/core/Time.h"

namespace ws {

/// The running game: the open scene, the clocks, the scheduler and the engine services,
/// driven one frame at a time by runFrame. One world is current at a time; game code
/// reaches it through World::current() and the static facades (Time, SceneManager...).
class World {
  public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World* current();

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Scheduler& scheduler() { return scheduler_; }

    /// The open scene, or nullptr before the first one opens.
    Scene* scene() const { return scene_.get(); }
    /// A new, not yet live scene for content to fill.
    std::unique_ptr<Scene> makeScene(std::string name, int buildIndex);
    /// Makes `scene` the open one: at once outside a frame, else at the end of this frame.
    void openScene(std::unique_ptr<Scene> scene);
    bool sceneSwitchPending() const { return pendingScene_ != nullptr; }

    /// Runs one frame that took `realSeconds` of real time.
    void runFrame(double realSeconds);
    bool inFrame() const { return inFrame_; }

    /// Most physics steps one frame runs, whatever the step length: 16, what a long frame of
    /// normal play runs in 0.02 s steps (it also runs at most Clock::maximumDeltaTime of game
    /// time of them). Game time beyond either bound is dropped for physics, which falls
    /// behind rather than catching up in later frames.
    static constexpr int kMaxPhysicsStepsPerFrame = 16;
    /// Physics steps the last frame ran (the current frame's, once its step loop is done);
    /// never more than kMaxPhysicsStepsPerFrame.
    int physicsStepsLastFrame() const { return physicsStepsLastFrame_; }

    /// Removes the object (and its children) at the end of the frame.
    void remove(GameObject& object);
    /// Removes the object after `delay` game seconds.
    void remove(GameObject& object, double delay);
    void remove(Component& component);

    /// A component on an object of no scene, that never gets hooks and lives for the
    /// process (the fallback of the shared-instance lookup).
    template <class T>
    static T& makeDetached() {
        GameObject& holder = detachedHolder();
        T& c = holder.addComponent<T>();
        c.detached_ = true;
        return c;
    }

    /// Adds an engine service. Every phase calls the services in the order of their
    /// slots (SystemSlot), so the order they are added in does not matter; two of one
    /// slot run in the order they were added.
    template <class T>
    T& addSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        const SystemSlot slot = ref.slot();
        const auto after = std::find_if(systems_.begin(), systems_.end(),
                                        [slot](const std::unique_ptr<System>& s) { return s->slot() > slot; });
        systems_.insert(after, std::move(system));
        systemCache_.clear();
        return ref;
    }
    /// The first service of class T (or deriving from it), or nullptr. Found once and kept
    /// until a service is added: components ask for theirs on every call.
    template <class T>
    T* system() const {
        const uint32_t key = systemKey<T>();
        if (key < systemCache_.size() && systemCache_[key].known) return static_cast<T*>(systemCache_[key].found);
        T* found = nullptr;
        for (const auto& s : systems_)
            if ((found = dynamic_cast<T*>(s.get())) != nullptr) break;
        if (closing_) return found;
        if (key >= systemCache_.size()) systemCache_.resize(key + 1);
        systemCache_[key] = {true, found};
        return found;
    }

    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    /// Queues a component's start for before its first frame (engine internal).
    void queueStart(Component& c);

  private:
    struct CachedSystem {
        bool known = false;
        void* found = nullptr;
    };
    static uint32_t nextSystemKey();
    template <class T>
    static uint32_t systemKey() {
        static const uint32_t key = nextSystemKey();
        return key;
    }
    template <Hook H>
    void runHook();
    void runStarts();
    void physicsSteps();
    void oweInSteps(float step);
    void runRemovals();
    void switchScene();
    void destroyObject(GameObject& o);
    static GameObject& detachedHolder();

    Clock clock_;
    Scheduler scheduler_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> pendingScene_;
    std::vector<std::unique_ptr<System>> systems_;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<GameObject>> removeObjects_;
    std::vector<Ref<Component>> removeComponents_;
    double physicsAccumulator_ = 0;  ///< game seconds of physics owed
    float accumulatorStep_ = 0.02f;  ///< the step length the debt is owed in
    int physicsStepsLastFrame_ = 0;
    bool inFrame_ = false;
    bool quit_ = false;
    bool closing_ = false;
    World* previous_ = nullptr;
    mutable std::vector<CachedSystem> systemCache_;  // by systemKey<T>()
};

}  // namespace ws
