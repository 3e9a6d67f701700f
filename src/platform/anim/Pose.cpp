/*
 * Keeps part offsets in two parallel vectors, so one index means the same part in both. Lookups
 * scan the names in order, which suits short part lists. set, blend and overlay add missing parts
 * through addPart, which grows both vectors together.
 */
#include "platform/anim/Pose.h"

namespace ws {

int Pose::addPart(std::string_view name) {
    const int slot = find(name);
    if (slot >= 0) return slot;
    names_.emplace_back(name);
    parts_.emplace_back();
    return static_cast<int>(names_.size()) - 1;
}

int Pose::find(std::string_view name) const {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return static_cast<int>(i);
    return -1;
}

const PartTransform* Pose::get(std::string_view name) const {
    const int slot = find(name);
    return slot < 0 ? nullptr : &parts_[static_cast<size_t>(slot)];
}

void Pose::set(std::string_view name, const PartTransform& value) {
    parts_[static_cast<size_t>(addPart(name))] = value;
}

void Pose::resetToRest() {
    for (PartTransform& p : parts_) p = PartTransform{};
}

void Pose::clear() {
    names_.clear();
    parts_.clear();
}

Pose Pose::blend(const Pose& a, const Pose& b, float t) {
    Pose out;
    const PartTransform rest;
    for (size_t i = 0; i < a.size(); ++i) {
        const PartTransform* other = b.get(a.name(i));
        out.set(a.name(i), PartTransform::mix(a.at(i), other ? *other : rest, t));
    }
    // Takes only the parts that a lacks, so shared parts are not mixed twice. The result lists a's
    // parts first, in a's order.
    for (size_t i = 0; i < b.size(); ++i)
        if (a.find(b.name(i)) < 0) out.set(b.name(i), PartTransform::mix(rest, b.at(i), t));
    return out;
}

void Pose::overlay(const Pose& top, float weight) {
    for (size_t i = 0; i < top.size(); ++i) {
        // The reference is fetched anew each round, because addPart may grow the vector and move
        // its elements.
        PartTransform& mine = parts_[static_cast<size_t>(addPart(top.name(i)))];
        mine = PartTransform::mix(mine, top.at(i), weight);
    }
}

}  // namespace ws
