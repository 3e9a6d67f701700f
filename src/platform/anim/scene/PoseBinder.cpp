#include "platform/anim/scene/PoseBinder.h"

namespace ws {
namespace {
Transform* findDescendant(Transform& root, const std::string& name) {
    if (name.find('/') != std::string::npos) return root.find(name);
    for (Transform* c : root.children()) {
        if (c->gameObject().name() == name) return c;
        if (Transform* t = findDescendant(*c, name)) return t;
    }
    return nullptr;
}
}  // namespace

PoseBinder::Part& PoseBinder::bind(GameObject& root, const std::string& name) {
    for (Part& p : parts_)
        if (p.name == name) return p;
    Part p;
    p.name = name;
    if (Transform* t = findDescendant(root.transform(), name)) {
        p.object = Ref<GameObject>(&t->gameObject());
        p.restPosition = t->localPosition();
        p.restRotation = t->localRotation();
        p.restScale = t->localScale();
    }
    parts_.push_back(std::move(p));
    return parts_.back();
}

void PoseBinder::apply(GameObject& root, const Pose& pose) {
    for (size_t slot = 0; slot < pose.size(); ++slot) {
        Part& part =
            slot < parts_.size() && parts_[slot].name == pose.name(slot) ? parts_[slot] : bind(root, pose.name(slot));
        GameObject* o = part.object.get();
        if (o == nullptr) continue;
        const PartTransform& t = pose.at(slot);
        Transform& tr = o->transform();
        // Only what the clip changed: each write marks the part and everything under it
        // moved (and tells the physics mirror), while most parts keep their offset and
        // scale and a part at rest in the clip keeps all three.
        const Vec3 position = part.restPosition + t.position;
        const Quat rotation = part.restRotation * t.rotation;
        const Vec3 scale = part.restScale * t.scale;
        if (position != tr.localPosition()) tr.setLocalPosition(position);
        if (glm::normalize(rotation) != tr.localRotation()) tr.setLocalRotation(rotation);
        if (scale != tr.localScale()) tr.setLocalScale(scale);
    }
}

size_t PoseBinder::boundCount() const {
    size_t n = 0;
    for (const Part& p : parts_) n += p.object ? 1 : 0;
    return n;
}

}  // namespace ws
