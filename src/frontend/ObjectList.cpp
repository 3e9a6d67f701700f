/*
 * Bounds-checked lookups that turn bad indexes and absent objects into nullptr, which setActive
 * ignores. Callers can therefore nest them without testing each step.
 */
#include "frontend/ObjectList.h"

#include "platform/core/Scene.h"

namespace object_list {

ws::GameObject* at(const std::vector<ws::Ref<ws::GameObject>>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

ws::GameObject* child(ws::GameObject* object, int index) {
    if (object == nullptr || index < 0) return nullptr;
    const auto& children = object->transform().children();
    if (static_cast<std::size_t>(index) >= children.size()) return nullptr;
    return &children[static_cast<std::size_t>(index)]->gameObject();
}

void setActive(ws::GameObject* object, bool active) {
    if (object != nullptr) object->setActive(active);
}

// A component without an object or a scene counts as not closing, so its hooks then do their
// normal work.
bool closingWithScene(const ws::Component& component) {
    const ws::GameObject* object = component.gameObjectPtr();
    const ws::Scene* scene = object != nullptr ? object->scene() : nullptr;
    return scene != nullptr && !scene->live();
}

}  // namespace object_list
