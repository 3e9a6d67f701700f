#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/TagRegistry.h"

namespace ws {

class World;

/// One loaded scene: its objects in creation order, its stored templates, and the
/// components in the order they were created (the order every hook is called in).
/// While content builds a scene it is not live: nothing wakes until the world opens it.
class Scene {
  public:
    Scene(World& world, std::string name, int buildIndex);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    World& world() const { return *world_; }
    bool live() const { return live_; }

    /// A new object at the root (or under `parent`).
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    /// A new stored template: never active, found by no search, copied by instantiate.
    GameObject& createTemplate(std::string name);
    /// Deep copy of `original` (a template or a live object) with its children, components
    /// and field values; references inside the copied tree point to the copies.
    GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
    GameObject& instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                            GameObject* parent = nullptr);

    /// First active object with this name ("a/b" walks children); nullptr when none.
    GameObject* find(std::string_view name) const;
    /// First active object with the tag (from the scene's tag lists, not a walk through
    /// every object).
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    /// Template by name.
    GameObject* findTemplate(std::string_view name) const;

    /// First component of class T on an active object, in creation order.
    template <class T>
    T* findFirst() const {
        for (Component* c : order_)
            if (c && !c->removing_ && c->object_->activeInHierarchy())
                if (T* t = componentCast<T>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findAll(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : order_)
            if (c && !c->removing_ && (includeInactive || c->object_->activeInHierarchy()))
                if (T* t = componentCast<T>(c)) out.push_back(t);
        return out;
    }

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    const std::vector<Component*>& componentsInOrder() const { return order_; }
    /// The components whose class overrides `hook`, in creation order: the ones the world
    /// calls it on (removed ones read as nullptr until the end of the frame).
    const std::vector<Component*>& componentsWithHook(Hook hook) const { return hooked_[size_t(hook)]; }
    /// The lists of the component kinds systems read every frame (see ComponentRegistry).
    const ComponentRegistry& registry() const { return registry_; }
    size_t objectCount() const { return objects_.size(); }

  private:
    friend class World;
    friend class GameObject;
    GameObject& makeObject(std::string name, GameObject* parent, bool asTemplate);
    GameObject& copyTree(const GameObject& original, GameObject* parent, const Vec3* position, const Quat* rotation);
    void goLive();
    void teardown();
    void compact();
    /// Files a component that joined the scene in the creation order and its hooks' lists.
    void list(Component& c);
    /// Takes a component that is being destroyed out of them (compact closes the gaps).
    void unlist(Component& c);

    World* world_;
    std::string name_;
    int buildIndex_;
    bool live_ = false;
    bool dirty_ = false;          // some objects or components were removed: compact at frame end
    ComponentRegistry registry_;  // before objects_: their components leave it as they go
    TagRegistry tags_;            // before objects_: they leave it as they go
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> order_;
    std::vector<Component*> hooked_[kHookCount];
};

}  // namespace ws
