#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Operation.h"
#include "platform/core/Transform.h"

namespace ws {

class Scene;

/// A scene object: name, tag, layer, active flag, transform (with parent and children)
/// and its components in the order they were added. Owned by its scene; reach it across
/// frames through Ref<GameObject>, never a raw pointer.
class GameObject : public Object {
  public:
    GameObject(Scene* scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    /// The scene files its objects by tag (see TagRegistry), so searches by tag are cheap.
    void setTag(std::string t);
    bool compareTag(std::string_view t) const { return tag_ == t; }
    /// Layer 0..31 (2 is the layer ray casts ignore by default).
    int layer() const { return layer_; }
    void setLayer(int layer);

    /// Shows or hides the object and with it its children (onEnable / onDisable).
    void setActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    /// A stored template (never active, never found by searches; copied into the scene).
    bool isTemplate() const { return template_; }
    bool removing() const { return removing_; }
    /// Grows with every object made: orders objects by creation.
    uint64_t creationSerial() const { return serial_; }

    // --- components ---------------------------------------------------------------------
    /// Adds a component; in a running scene its awake/onEnable run at once if the object
    /// is active, and start runs before its first frame.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_) {
            if (c->removing_) continue;
            if (T* t = componentCast<T>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (c->removing_) continue;
            if (T* t = componentCast<T>(c.get())) out.push_back(t);
        }
        return out;
    }
    /// Depth-first through this object and its children (active ones unless includeInactive).
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy_ || template_)
            if (T* t = getComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (T* t = child->gameObject().getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    /// This object, then its parents.
    template <class T>
    T* getComponentInParent() const {
        for (const Transform* t = &transform_; t != nullptr; t = t->parent())
            if (T* c = t->gameObject().getComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // --- named operations ---------------------------------------------------------------
    /// Calls `op` on every component of this object that has it. A missing receiver is no error.
    bool sendMessage(std::string_view op, const OpArg& arg = {});
    /// Calls `op` on this object and then each of its parents.
    bool sendMessageUpwards(std::string_view op, const OpArg& arg = {});
    /// Calls `op` on this object and all its children.
    bool broadcastMessage(std::string_view op, const OpArg& arg = {});

  private:
    friend class Scene;
    friend class Transform;
    friend class World;
    friend class Component;
    void attach(std::unique_ptr<Component> c);
    void parentChanged();
    void refreshActive(bool notify);
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (includeInactive || activeInHierarchy_ || template_)
            for (T* t : getComponents<T>()) out.push_back(t);
        for (Transform* child : transform_.children()) child->gameObject().collectInChildren<T>(out, includeInactive);
    }

    Scene* scene_;
    uint64_t serial_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool template_ = false;
    bool removing_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::getComponent() const {
    return object_ ? object_->getComponent<T>() : nullptr;
}

}  // namespace ws
