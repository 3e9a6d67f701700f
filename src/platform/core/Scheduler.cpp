/*
 * Keeps three lists, of timed sequences, delayed calls and timed removals, and tick() works
 * through them in that order. A new sequence runs at once up to its first wait and is listed only
 * if it has not finished; later ticks resume it when its wait is over. Stopping and cancelling
 * only mark an entry, and tick() frees or erases it afterwards, so code that tick() is running may
 * call them. While a sequence runs, g_running holds its owner, under which awaited child sequences
 * are adopted.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace ws {
namespace {
Component* g_running = nullptr;

// Scopes nest: when a running sequence starts another, the outer owner is put back once the inner
// resume returns.
struct RunningScope {
    Component* saved;
    explicit RunningScope(Component* c) : saved(g_running) { g_running = c; }
    ~RunningScope() { g_running = saved; }
};
}  // namespace

Component* Scheduler::runningOwner() {
    return g_running;
}

Scheduler::~Scheduler() {
    clear();
}

void Scheduler::clear() {
    // Move out first: destroying a frame may run destructors that touch the scheduler.
    std::vector<Routine> routines;
    routines.swap(routines_);
    // A coroutine handle does not own its frame, so each one still listed is destroyed by hand.
    for (Routine& r : routines)
        if (r.handle) r.handle.destroy();
    calls_.clear();
    removals_.clear();
}

Scheduler::RoutineId Scheduler::resumeNew(Component& owner, Task::Handle handle) {
    {
        RunningScope scope(&owner);
        handle.resume();
    }
    if (*handle.promise().done) {
        handle.destroy();
        return 0;
    }
    // Children awaited during the first resume were adopted already, so they sit before their
    // parent in the list, and the parent can go on in the same tick in which the child ends. Ids
    // start at 1, which leaves 0 to mean finished at once.
    const RoutineId id = nextId_++;
    routines_.push_back({id, Ref<Component>(&owner), handle});
    return id;
}

Scheduler::RoutineId Scheduler::start(Component& owner, Task task) {
    if (!task.valid()) return 0;
    return resumeNew(owner, task.release());
}

void Scheduler::adopt(Component& owner, Task::Handle handle) {
    routines_.push_back({nextId_++, Ref<Component>(&owner), handle});
}

void Scheduler::stop(RoutineId id) {
    for (Routine& r : routines_)
        if (r.id == id) r.owner.reset();  // destroyed at the next tick, never mid-resume
}

void Scheduler::stopAll(const Component& owner) {
    for (Routine& r : routines_)
        if (r.owner.get() == &owner) r.owner.reset();
}

// A negative delay counts as 0. At time 10 with delay 2 and repeat 3, the call falls due at 12,
// 15, 18 and so on.
void Scheduler::invoke(Component& owner, const std::string& op, double delay, double repeat) {
    const World* w = World::current();
    calls_.push_back({Ref<Component>(&owner), op, w->clock().time + std::max(0.0, delay), repeat});
}

void Scheduler::cancelInvoke(const Component& owner, const std::string& op) {
    for (Call& c : calls_)
        if (c.owner.get() == &owner && c.op == op) c.cancelled = true;
}

void Scheduler::cancelInvokes(const Component& owner) {
    for (Call& c : calls_)
        if (c.owner.get() == &owner) c.cancelled = true;
}

bool Scheduler::isInvoking(const Component& owner, const std::string& op) const {
    for (const Call& c : calls_)
        if (!c.cancelled && c.owner.get() == &owner && c.op == op) return true;
    return false;
}

void Scheduler::removeLater(GameObject& object, double delay) {
    removals_.push_back({Ref<GameObject>(&object), World::current()->clock().time + delay});
}

bool Scheduler::ready(const WaitCondition& w, const SchedulerClock& c) const {
    switch (w.kind) {
        case WaitCondition::Kind::None:
            return true;
        case WaitCondition::Kind::Frames:
            return c.frame >= w.frame;
        case WaitCondition::Kind::GameTime:
            return c.gameTime >= w.until;
        case WaitCondition::Kind::RealTime:
            return c.realTime >= w.until;
        case WaitCondition::Kind::Child:
            // Without a flag to watch, the child counts as finished.
            return !w.childDone || *w.childDone;
    }
    return true;
}

void Scheduler::tick(const SchedulerClock& clock, World& world) {
    // Timed sequences. Ones started during this pass wait for the next frame.
    const size_t n = routines_.size();
    // A resumed sequence may add routines and reallocate the vector, so entries are reached by
    // index and the handle is copied out first.
    for (size_t i = 0; i < n; ++i) {
        Component* owner = routines_[i].owner.get();
        if (owner == nullptr || !routines_[i].handle) continue;
        Task::Handle h = routines_[i].handle;
        if (!ready(h.promise().wait, clock)) continue;
        {
            RunningScope scope(owner);
            h.resume();
        }
        if (*h.promise().done) routines_[i].owner.reset();
    }
    // Entries without an owner were stopped, have finished or lost their component; their frames
    // are freed here, when no sequence of this pass is being resumed.
    std::vector<Routine> keep;
    keep.reserve(routines_.size());
    for (Routine& r : routines_) {
        if (r.owner) {
            keep.push_back(r);
        } else if (r.handle) {
            r.handle.destroy();
        }
    }
    routines_.swap(keep);

    // Delayed calls by operation name.
    const size_t m = calls_.size();
    // The count is taken after the sequences ran, so a call they queued can run in this pass,
    // while one queued by another call waits for the next tick.
    for (size_t i = 0; i < m; ++i) {
        if (calls_[i].cancelled || clock.gameTime < calls_[i].due) continue;
        Component* owner = calls_[i].owner.get();
        if (owner == nullptr) {
            calls_[i].cancelled = true;
            continue;
        }
        const std::string op = calls_[i].op;
        // The entry is updated before the call, so the operation can cancel its own repeat. A late
        // repeat catches up by one call per tick: due at 1.0 with repeat 0.5, at time 2.2 it runs
        // once and moves to 1.5.
        if (calls_[i].repeat > 0)
            calls_[i].due += calls_[i].repeat;
        else
            calls_[i].cancelled = true;
        owner->call(op);  // may add calls: index access only from here on
    }
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.cancelled || !c.owner; }),
                 calls_.end());

    // Timed removals.
    std::vector<Ref<GameObject>> due;
    // Due objects are gathered and their entries erased before world.remove() runs, so the list is
    // not being walked meanwhile. Each handle is then looked up again, which skips an object that
    // has gone.
    for (Removal& r : removals_)
        if (clock.gameTime >= r.due) due.push_back(r.object);
    removals_.erase(std::remove_if(removals_.begin(), removals_.end(),
                                   [&](const Removal& r) { return clock.gameTime >= r.due || !r.object; }),
                    removals_.end());
    for (const Ref<GameObject>& r : due)
        if (GameObject* o = r.get()) world.remove(*o);
}

}  // namespace ws
