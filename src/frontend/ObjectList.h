#pragma once
#include <cstddef>
#include <vector>

#include "platform/core/GameObject.h"

/// Safe reaches into the scene lists the menus are given: an index past the list, an
/// empty entry or a missing child all read as nullptr.
namespace object_list {
/// Entry `index` of `list`, or nullptr.
ws::GameObject* at(const std::vector<ws::Ref<ws::GameObject>>& list, int index);
/// Child `index` of `object` (in the order of its children), or nullptr.
ws::GameObject* child(ws::GameObject* object, int index);
/// Shows or hides `object` when there is one.
void setActive(ws::GameObject* object, bool active);
/// The component's scene is being closed (its hooks run as it goes, not because a player
/// hid something).
bool closingWithScene(const ws::Component& component);
}  // namespace object_list
