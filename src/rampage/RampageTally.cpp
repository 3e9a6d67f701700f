/*
 * Counts a mission's damage in static containers, keyed by object address or kind name.
 */
#include "rampage/RampageTally.h"

void RampageTally::reset() {
    scored_.clear();
    destroyed_.clear();
    civiliansDown_ = 0;
}

void RampageTally::scored(const ws::GameObject& object) {
    scored_.insert(&object);
}

void RampageTally::destroyed(std::string_view kind) {
    auto it = destroyed_.find(kind);
    // Only a kind's first wreck builds a string key.
    if (it == destroyed_.end()) it = destroyed_.emplace(std::string(kind), 0).first;
    ++it->second;
}

void RampageTally::civilianDown() {
    ++civiliansDown_;
}
