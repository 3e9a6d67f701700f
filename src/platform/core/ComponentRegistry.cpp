/*
 * Keeps one list of component pointers per kind and notes in each component which list and slot it
 * sits in, so removal needs no search. Removal leaves a null in the slot, and compact() later
 * closes the gaps and rewrites the noted slots. The registry does not own the components.
 */
#include "platform/core/ComponentRegistry.h"

#include "platform/core/Component.h"

namespace ws {

ComponentRegistry::~ComponentRegistry() {
    clear();
}

int ComponentRegistry::findKind(const void* key) const {
    for (size_t i = 0; i < kinds_.size(); ++i)
        if (kinds_[i].key == key) return int(i);
    return -1;
}

uint32_t ComponentRegistry::kindIndex(const void* key) {
    const int found = findKind(key);
    if (found >= 0) return uint32_t(found);
    kinds_.push_back({key, {}});
    return uint32_t(kinds_.size() - 1);
}

void ComponentRegistry::file(Component& c, uint32_t kind) {
    if (c.listedIn_ != nullptr) return;  // one list per component
    std::vector<Component*>& members = kinds_[kind].members;
    c.listedIn_ = this;
    c.listedKind_ = kind;
    c.listedAt_ = uint32_t(members.size());
    members.push_back(&c);
    ++Component::presenceChanges_;
}

void ComponentRegistry::remove(Component& c) {
    if (c.listedIn_ != this) return;
    // Erasing here would shift later members away from their noted slots and disturb a read in
    // progress.
    kinds_[c.listedKind_].members[c.listedAt_] = nullptr;
    c.listedIn_ = nullptr;
    gaps_ = true;
    ++Component::presenceChanges_;
}

void ComponentRegistry::compact() {
    if (!gaps_) return;
    gaps_ = false;
    for (Kind& k : kinds_) {
        uint32_t kept = 0;
        for (Component* c : k.members) {
            if (c == nullptr) continue;
            // With members A, null, C, kept is 1 when C comes up: C moves from slot 2 to slot 1,
            // where remove() will then look for it.
            c->listedAt_ = kept;
            k.members[kept++] = c;
        }
        k.members.resize(kept);
    }
}

// Unlinks the components first, so one that outlives the registry does not call back into it from
// its destructor.
void ComponentRegistry::clear() {
    for (Kind& k : kinds_)
        for (Component* c : k.members)
            if (c != nullptr) c->listedIn_ = nullptr;
    kinds_.clear();
    gaps_ = false;
    ++Component::presenceChanges_;
}

}  // namespace ws
