/*
 * Gives every Object a slot in one process-wide table and an id made of the slot's index and
 * generation. Constructors claim a slot, either a fresh one or the one named by constructNextAs,
 * and the destructor frees it for reuse.
 */
#include "platform/core/Object.h"

#include <vector>

namespace ws {

using Slot = Object::Slot;

struct ObjectTable {
    /// Where lookup reads the entries: the vector's storage moves as it grows.
    static void publish(const std::vector<Slot>& slots) {
        Object::slots_ = slots.data();
        Object::slotCount_ = uint32_t(slots.size());
    }
};

namespace {

struct SlotTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never handed out
    std::vector<uint32_t> freeList;
    uint32_t live = 0;
    ObjectId pending{};

    ObjectId allocate() {
        uint32_t index;
        if (!freeList.empty()) {
            index = freeList.back();
            freeList.pop_back();
        } else {
            index = static_cast<uint32_t>(slots.size());
            slots.push_back(Slot{});
            ObjectTable::publish(slots);
        }
        // A reused slot keeps the generation its last owner's destructor raised: after generation
        // 1 dies the next id carries 2, so old handles do not match.
        return {index, slots[index].generation};
    }
};

SlotTable& table() {
    static SlotTable t;
    return t;
}

ObjectId claim(Object* self) {
    SlotTable& t = table();
    ObjectId id;
    // The pending id serves one construction and is then cleared, so later Objects allocate
    // normally.
    if (t.pending.generation != 0) {
        id = t.pending;
        t.pending = {};
    } else {
        id = t.allocate();
    }
    Slot& s = t.slots[id.index];
    s.object = self;
    s.reserved = false;
    ++t.live;
    return id;
}

}  // namespace

Object::Object() : id_(claim(this)) {}
Object::Object(const Object&) : id_(claim(this)) {}

Object::~Object() {
    SlotTable& t = table();
    Slot& s = t.slots[id_.index];
    s.object = nullptr;
    // Wrapping skips 0, because generation 0 marks an empty id.
    if (++s.generation == 0) s.generation = 1;
    t.freeList.push_back(id_.index);
    --t.live;
}

ObjectId Object::reserve() {
    SlotTable& t = table();
    ObjectId id = t.allocate();
    t.slots[id.index].reserved = true;
    return id;
}

// The very next Object constructed takes the id, whatever its type, so build nothing else derived
// from Object in between.
void Object::constructNextAs(ObjectId id) {
    table().pending = id;
}

uint32_t Object::liveCount() {
    return table().live;
}

}  // namespace ws
