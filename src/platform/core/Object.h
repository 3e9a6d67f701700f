#pragma once
#include <cstdint>

#include "platform/base/Handle.h"

namespace ws {

/// Identity of a scene object or component: a generational handle into the process-wide
/// table of Objects. Generation 0 never names anything, so a default id is empty. Game
/// code holds Ref<T>, the typed weak handle built on it.
using ObjectId = Handle<struct ObjectTag>;

/// Base of everything a weak handle (Ref) can point at. Each live Object owns a slot
/// in one process-wide table; destroying the Object bumps the slot's generation, so
/// every handle to it reads as empty from then on.
class Object {
  public:
    Object();
    /// A copy is a new identity (used by template copies), never a second name for the first.
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    ObjectId id() const { return id_; }

    /// The live Object with this id, or nullptr.
    static Object* lookup(ObjectId id);

    /// Reserves an id whose Object will be constructed later (template copies need the
    /// ids of all copies before any copy is made, to re-point references between them).
    static ObjectId reserve();
    /// Makes the next constructed Object take `id` (from reserve()).
    static void constructNextAs(ObjectId id);

    /// Number of live Objects (for diagnostics and leak tests).
    static uint32_t liveCount();

  private:
    ObjectId id_;
};

}  // namespace ws
