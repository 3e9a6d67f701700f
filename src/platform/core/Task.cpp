/*
 * Suspends timed sequences by writing what they wait for into their promise, where the scheduler
 * reads it on each tick. Relative waits become absolute frames or times here.
 */
#include "platform/core/Task.h"

#include <exception>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace ws {

// Setting the done flag after an error lets the scheduler free the frame and an awaiting parent
// continue.
void Task::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        log("A timed sequence stopped on an error: ", e.what());
    } catch (...) {
        log("A timed sequence stopped on an unknown error");
    }
    *done = true;
}

// Runs the child up to its first wait. Returning false resumes the parent at once.
bool Task::ChildAwaiter::await_suspend(Handle parent) {
    Handle h = child.release();
    h.resume();
    if (*h.promise().done) {
        h.destroy();
        return false;
    }
    Component* owner = Scheduler::runningOwner();
    if (owner == nullptr) {
        log("A timed sequence awaited another outside the scheduler; it was dropped");
        h.destroy();
        return false;
    }
    // The flag is shared because the child's frame may be destroyed before the parent checks it.
    parent.promise().wait = {WaitCondition::Kind::Child, 0, 0, h.promise().done};
    World::current()->scheduler().adopt(*owner, h);
    return true;
}

void Frames::await_suspend(Task::Handle h) const {
    h.promise().wait = {WaitCondition::Kind::Frames, World::current()->clock().frameCount + n, 0, {}};
}

void Seconds::await_suspend(Task::Handle h) const {
    h.promise().wait = {WaitCondition::Kind::GameTime, 0, World::current()->clock().time + seconds, {}};
}

void RealSeconds::await_suspend(Task::Handle h) const {
    h.promise().wait = {WaitCondition::Kind::RealTime, 0, World::current()->clock().realTime + seconds, {}};
}

}  // namespace ws
