#pragma once
#include <string>

#include "platform/core/Log.h"
#include "platform/core/World.h"

/// The shared instance of a component class, reached through the class's static `_instance`:
/// 1. the stored component while it still exists;
/// 2. else the first active component of the class in the open scene (stored, may be none);
/// 3. if there is no scene to search, the error is logged and a component that belongs to
///    no scene object, with its constructor defaults, is stored and returned.
/// A component removed with its scene reads as absent, so the first use after a scene
/// change finds the new scene's component.
template <class T>
T* sharedInstance(ws::Ref<T>& slot) {
    if (T* t = slot.get()) return t;
    ws::World* world = ws::World::current();
    if (world == nullptr || world->scene() == nullptr) {
        ws::log("Shared instance of ", T().className(), ": no scene is open to search");
        T& detached = ws::World::makeDetached<T>();
        slot = ws::Ref<T>(&detached);
        return &detached;
    }
    T* found = world->scene()->findFirst<T>();
    slot = ws::Ref<T>(found);
    return found;
}
