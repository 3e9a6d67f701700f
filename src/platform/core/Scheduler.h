#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Task.h"

namespace ws {

class Component;
class GameObject;

/// Clock readings the scheduler compares waits against.
struct SchedulerClock {
    int64_t frame = 0;
    double gameTime = 0;
    double realTime = 0;
};

/// Runs delayed calls by operation name, timed sequences and timed removals, once per
/// frame after the frame hooks. Everything it holds is owned by a component (or names an
/// object) through weak handles, so it never touches a removed thing.
class Scheduler {
  public:
    using RoutineId = uint64_t;

    /// Runs `task` up to its first wait, then resumes it from tick(). 0 if it finished at once.
    RoutineId start(Component& owner, Task task);
    /// Adopts an already started child sequence (used by `co_await task`).
    void adopt(Component& owner, Task::Handle handle);
    void stop(RoutineId id);
    void stopAll(const Component& owner);
    size_t routineCount() const { return routines_.size(); }

    /// Calls operation `op` of `owner` after `delay` game seconds, then every `repeat`
    /// seconds when repeat > 0.
    void invoke(Component& owner, const std::string& op, double delay, double repeat = -1);
    void cancelInvoke(const Component& owner, const std::string& op);
    void cancelInvokes(const Component& owner);
    bool isInvoking(const Component& owner, const std::string& op) const;

    /// Removes `object` once `delay` game seconds have passed.
    void removeLater(GameObject& object, double delay);

    /// Resumes what is due. The owner of the removal list is the world (passed in).
    void tick(const SchedulerClock& clock, class World& world);

    /// The routine currently being resumed (its owner adopts children).
    static Component* runningOwner();

    void clear();
    ~Scheduler();

  private:
    struct Routine {
        RoutineId id;
        Ref<Component> owner;
        Task::Handle handle;
    };
    struct Call {
        Ref<Component> owner;
        std::string op;
        double due;
        double repeat;
        bool cancelled = false;
    };
    struct Removal {
        Ref<GameObject> object;
        double due;
    };
    bool ready(const WaitCondition& w, const SchedulerClock& c) const;
    RoutineId resumeNew(Component& owner, Task::Handle handle);

    std::vector<Routine> routines_;
    std::vector<Call> calls_;
    std::vector<Removal> removals_;
    RoutineId nextId_ = 1;
};

}  // namespace ws
