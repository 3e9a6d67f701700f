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

    /// The live Object with this id, or nullptr. Inline: every Ref read goes through it,
    /// many thousand times a frame.
    static Object* lookup(ObjectId id) {
        if (id.index == 0 || id.index >= slotCount_) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }

    /// Reserves an id whose Object will be constructed later (template copies need the
    /// ids of all copies before any copy is made, to re-point references between them).
    static ObjectId reserve();
    /// Makes the next constructed Object take `id` (from reserve()).
    static void constructNextAs(ObjectId id);

    /// Number of live Objects (for diagnostics and leak tests).
    static uint32_t liveCount();

    /// One entry of the table: who lives there now, and the generation a handle must carry.
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
        bool reserved = false;
    };

  private:
    friend struct ObjectTable;
    /// The table's entries as lookup reads them (kept by Object.cpp as the table grows).
    static inline const Slot* slots_ = nullptr;
    static inline uint32_t slotCount_ = 0;

    ObjectId id_;
};

}  // namespace ws
