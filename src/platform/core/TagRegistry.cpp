/*
 * Keeps one list of objects per tag, sorted by creation serial, so that a search by tag meets
 * objects in creation order. Adding and removing both find an object's place by binary search,
 * which relies on its serial staying the same while it is filed.
 */
#include "platform/core/TagRegistry.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace ws {
namespace {

bool earlier(const GameObject* a, const GameObject* b) {
    return a->creationSerial() < b->creationSerial();
}

}  // namespace

bool TagRegistry::files(std::string_view tag) {
    return tag != "Untagged";
}

void TagRegistry::add(GameObject& object) {
    if (!files(object.tag())) return;
    auto found = lists_.find(object.tag());
    if (found == lists_.end()) found = lists_.emplace(object.tag(), std::vector<GameObject*>{}).first;
    std::vector<GameObject*>& list = found->second;
    // Objects mostly take their tag right after they are made: that is an append.
    if (list.empty() || earlier(list.back(), &object)) {
        list.push_back(&object);
        return;
    }
    // An older object that changes its tag goes into the middle: serial 5 added to 3, 7, 9 lands
    // before 7. One already filed is left alone, so adding twice is harmless.
    const auto at = std::lower_bound(list.begin(), list.end(), &object, earlier);
    if (at != list.end() && *at == &object) return;
    list.insert(at, &object);
}

void TagRegistry::remove(GameObject& object, std::string_view tag) {
    if (!files(tag)) return;
    const auto found = lists_.find(tag);
    if (found == lists_.end()) return;
    std::vector<GameObject*>& list = found->second;
    const auto at = std::lower_bound(list.begin(), list.end(), &object, earlier);
    if (at != list.end() && *at == &object) list.erase(at);
}

// A list emptied by remove() stays in the map, so callers can get an empty list as well as
// nullptr.
const std::vector<GameObject*>* TagRegistry::find(std::string_view tag) const {
    const auto found = lists_.find(tag);
    return found == lists_.end() ? nullptr : &found->second;
}

void TagRegistry::clear() {
    lists_.clear();
}

}  // namespace ws
