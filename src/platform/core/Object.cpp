#include "platform/core/Object.h"

#include <vector>

namespace ws {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
    bool reserved = false;
};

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
        }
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
    if (++s.generation == 0) s.generation = 1;
    t.freeList.push_back(id_.index);
    --t.live;
}

Object* Object::lookup(ObjectId id) {
    const SlotTable& t = table();
    if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}

ObjectId Object::reserve() {
    SlotTable& t = table();
    ObjectId id = t.allocate();
    t.slots[id.index].reserved = true;
    return id;
}

void Object::constructNextAs(ObjectId id) {
    table().pending = id;
}

uint32_t Object::liveCount() {
    return table().live;
}

}  // namespace ws
