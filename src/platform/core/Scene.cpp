/*
 * Owns a scene's objects and takes their components from listing, through waking, to teardown.
 * objects_ holds the objects themselves, while order_ and the hooked_ lists hold raw pointers to
 * components, which remember their places there. Components listed before goLive wait for it to
 * wake them; once live_ is set, copyTree wakes the ones it makes. Removal leaves nulls in the
 * lists until compact closes the gaps, so code that walks them must skip null entries.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace ws {

Scene::Scene(World& world, std::string name, int buildIndex)
    : world_(&world), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    teardown();
}

GameObject& Scene::makeObject(std::string name, GameObject* parent, bool asTemplate) {
    auto obj = std::make_unique<GameObject>(this, std::move(name));
    // The reference survives growth of objects_, because the vector moves only the owning
    // pointers.
    GameObject& ref = *obj;
    // A child of a template is a template too, so searches pass over the whole tree.
    ref.template_ = asTemplate || (parent != nullptr && parent->template_);
    objects_.push_back(std::move(obj));
    if (parent != nullptr) {
        ref.transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&ref.transform_);
    }
    // An object made in a running scene is shown at once (no components yet).
    ref.refreshActive(false);
    return ref;
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    return makeObject(std::move(name), parent, false);
}

GameObject& Scene::createTemplate(std::string name) {
    return makeObject(std::move(name), nullptr, true);
}

namespace {
// Lists a parent before its children, an order copyTree relies on to find each copy's parent.
void collectTree(const GameObject& o, std::vector<const GameObject*>& out) {
    out.push_back(&o);
    for (const Transform* c : o.transform().children()) collectTree(c->gameObject(), out);
}
}  // namespace

GameObject& Scene::instantiate(const GameObject& original, GameObject* parent) {
    return copyTree(original, parent, nullptr, nullptr);
}

GameObject& Scene::instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                               GameObject* parent) {
    return copyTree(original, parent, &position, &rotation);
}

// Copies a tree in passes: ids, objects, components, then placing and waking. sources and copies
// run in step, so copies[i] is the copy of sources[i].
GameObject& Scene::copyTree(const GameObject& original, GameObject* parent, const Vec3* position,
                            const Quat* rotation) {
    // 1. Ids for every copy first, so references between parts of the tree re-point.
    std::vector<const GameObject*> sources;
    collectTree(original, sources);
    detail::RemapTable remap;
    for (const GameObject* src : sources) {
        remap[src->id().key()] = Object::reserve();
        for (const auto& c : src->components()) remap[c->id().key()] = Object::reserve();
    }
    // 2. The objects, parented like the originals.
    std::vector<GameObject*> copies;
    copies.reserve(sources.size());
    for (const GameObject* src : sources) {
        // The GameObject's Object base is constructed first and takes the reserved id.
        Object::constructNextAs(remap[src->id().key()]);
        auto obj = std::make_unique<GameObject>(this, src->name());
        GameObject& copy = *obj;
        objects_.push_back(std::move(obj));
        // template_ is not copied and stays false, so a copy of a template is an ordinary object.
        copy.setTag(src->tag_);
        copy.layer_ = src->layer_;
        copy.activeSelf_ = src->activeSelf_;
        copy.transform_.localPosition_ = src->transform_.localPosition_;
        copy.transform_.localRotation_ = src->transform_.localRotation_;
        copy.transform_.localScale_ = src->transform_.localScale_;
        Transform* newParent = nullptr;
        // The root goes under the given parent, or to the top level when there is none; the
        // original's own parent is not used.
        if (src == &original) {
            newParent = parent ? &parent->transform_ : nullptr;
        } else {
            // The parent came earlier in sources, so its copy is already constructed and the
            // lookup finds it.
            const ObjectId pid = remap[src->transform_.parent_->gameObject().id().key()];
            newParent = &static_cast<GameObject*>(Object::lookup(pid))->transform_;
        }
        if (newParent != nullptr) {
            copy.transform_.parent_ = newParent;
            newParent->children_.push_back(&copy.transform_);
        }
        copies.push_back(&copy);
    }
    // 3. The components, copied field by field with references re-pointed.
    std::vector<Component*> made;
    // While this is set, copying a Ref swaps an id found in remap for its copy's id, even if that
    // copy is not built yet; references to things outside the tree stay as they are. It must be
    // cleared after the loop, or later Ref copies would be redirected too.
    detail::activeRemap = &remap;
    for (size_t i = 0; i < sources.size(); ++i) {
        for (const auto& c : sources[i]->components()) {
            Object::constructNextAs(remap[c->id().key()]);
            std::unique_ptr<Component> clone = c->clone();
            clone->object_ = copies[i];
            clone->resolveClass();  // heard from now on, like any attached component
            made.push_back(clone.get());
            copies[i]->components_.push_back(std::move(clone));
        }
    }
    detail::activeRemap = nullptr;
    // Listed object by object with parents first, which is also the order goLive wakes them in if
    // the scene is not live yet.
    for (Component* c : made) {
        list(*c);
        c->enlist(registry_);
    }
    // 4. Place the copy, then show it: its components wake in order once the whole tree
    //    exists and stands where it will be.
    GameObject& root = *copies.front();
    root.transform_.markDirty();
    if (position != nullptr) root.transform_.setPosition(*position);
    if (rotation != nullptr) root.transform_.setRotation(*rotation);
    root.refreshActive(false);
    if (live_) {
        for (Component* c : made) {
            // Tested for each component in turn, because an earlier one's awake or onEnable may
            // have removed or hidden this one.
            if (c->removing_ || !c->object_->activeInHierarchy_) continue;
            if (!c->awoken_) {
                // Set before the call, so that code reached from awake cannot wake the component a
                // second time.
                c->awoken_ = true;
                c->awake();
            }
            // awake itself may have disabled, hidden or removed the component, in which case
            // neither onEnable nor the queued start should follow.
            if (c->enabled_ && c->object_->activeInHierarchy_ && !c->removing_) {
                c->onEnable();
                world_->queueStart(*c);
            }
        }
    }
    return root;
}

GameObject* Scene::find(std::string_view name) const {
    const size_t slash = name.find('/');
    // For "Door/Handle" the head is "Door" and the rest is looked up below it; without a slash the
    // head is the whole name. The head may match an object at any depth, and a Door without an
    // active Handle does not end the search.
    const std::string_view head = name.substr(0, slash);
    for (const auto& o : objects_) {
        if (o->template_ || o->removing_ || !o->activeInHierarchy_ || o->name_ != head) continue;
        if (slash == std::string_view::npos) return o.get();
        if (Transform* t = o->transform_.find(name.substr(slash + 1)); t && t->gameObject().activeInHierarchy_)
            return &t->gameObject();
    }
    return nullptr;
}

namespace {
bool findable(const GameObject& o) {
    return !o.isTemplate() && !o.removing() && o.activeInHierarchy();
}
}  // namespace

GameObject* Scene::findWithTag(std::string_view tag) const {
    // Tags that are not filed are found by scanning all the objects, filed ones through their
    // list. Both ways apply findable, so templates, inactive objects and those being removed are
    // skipped.
    if (!TagRegistry::files(tag)) {
        for (const auto& o : objects_)
            if (findable(*o) && o->tag_ == tag) return o.get();
        return nullptr;
    }
    if (const std::vector<GameObject*>* list = tags_.find(tag))
        for (GameObject* o : *list)
            if (findable(*o)) return o;
    return nullptr;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    if (!TagRegistry::files(tag)) {
        for (const auto& o : objects_)
            if (findable(*o) && o->tag_ == tag) out.push_back(o.get());
        return out;
    }
    if (const std::vector<GameObject*>* list = tags_.find(tag))
        for (GameObject* o : *list)
            if (findable(*o)) out.push_back(o);
    return out;
}

GameObject* Scene::findTemplate(std::string_view name) const {
    // Children of a template carry template_ as well, so the parent test limits the search to
    // roots.
    for (const auto& o : objects_)
        if (o->template_ && o->transform_.parent_ == nullptr && o->name_ == name) return o.get();
    return nullptr;
}

void Scene::goLive() {
    // Set before anything wakes, so that objects instantiated from an awake have their components
    // woken by copyTree at once.
    live_ = true;
    for (auto& o : objects_)
        if (o->transform_.parent_ == nullptr) o->refreshActive(false);
    // Creation order: a component may rely on one created before it having woken.
    for (size_t i = 0; i < order_.size(); ++i) {
        // Reached by index with the size read on each pass, because awake may add components and
        // make order_ reallocate.
        Component* c = order_[i];
        // Components already woken, such as those copied in during this loop, are passed over;
        // those on inactive objects stay unwoken.
        if (c == nullptr || c->removing_ || !c->object_->activeInHierarchy_ || c->awoken_) continue;
        c->awoken_ = true;
        c->awake();
        if (c->enabled_ && c->object_->activeInHierarchy_ && !c->removing_) {
            c->onEnable();
            world_->queueStart(*c);
        }
    }
}

// Runs the closing callbacks only if the scene went live, and clears live_ first, so a second
// call, such as the destructor's after an explicit teardown, does not repeat them.
void Scene::teardown() {
    if (live_) {
        live_ = false;
        // Every onDisable runs before the first onDestroy, so no component is disabled after
        // another has already been told of its destruction.
        for (size_t i = 0; i < order_.size(); ++i) {
            Component* c = order_[i];
            if (c && c->awoken_ && c->enabled_ && c->object_->activeInHierarchy_) c->onDisable();
        }
        for (size_t i = 0; i < order_.size(); ++i) {
            Component* c = order_[i];
            if (c && c->awoken_) c->onDestroy();
        }
    }
    // The lists of raw pointers are emptied before objects_ frees the components they point at.
    order_.clear();
    for (std::vector<Component*>& hooked : hooked_) hooked.clear();
    registry_.clear();
    tags_.clear();     // first: the objects need not take themselves out one by one
    objects_.clear();  // the scene owns every object, children included: any order will do
}

// Records the component's index in each list it joins, which lets unlist clear its entries without
// searching.
void Scene::list(Component& c) {
    c.orderAt_ = uint32_t(order_.size());
    order_.push_back(&c);
    for (size_t h = 0; h < kHookCount; ++h) {
        if (!c.usesHook(Hook(h))) continue;
        c.hookAt_[h] = uint32_t(hooked_[h].size());
        hooked_[h].push_back(&c);
    }
}

void Scene::unlist(Component& c) {
    // Templates' components were never listed: the slot they name belongs to another.
    if (c.orderAt_ >= order_.size() || order_[c.orderAt_] != &c) return;
    // Nulled, not erased: erasing would shift later entries, making their stored indices wrong and
    // causing a loop in progress to skip one.
    order_[c.orderAt_] = nullptr;
    for (size_t h = 0; h < kHookCount; ++h) {
        std::vector<Component*>& hooked = hooked_[h];
        // The pointer comparison matters for hooks the component does not use, where hookAt_ may
        // name another component's entry.
        if (c.hookAt_[h] < hooked.size() && hooked[c.hookAt_[h]] == &c) hooked[c.hookAt_[h]] = nullptr;
    }
    dirty_ = true;
}

// Closes the gaps unlist left and renumbers the survivors in their old order. Do not call it while
// a loop is indexing these lists, since entries move to lower places.
void Scene::compact() {
    registry_.compact();
    if (!dirty_) return;
    dirty_ = false;
    uint32_t kept = 0;
    for (Component* c : order_) {
        if (c == nullptr) continue;
        c->orderAt_ = kept;
        // Writing during the walk is sound because kept never passes the entry being read: A,
        // null, B becomes A, B with B's index going from 2 to 1, and the resize drops the leftover
        // tail.
        order_[kept++] = c;
    }
    order_.resize(kept);
    for (size_t h = 0; h < kHookCount; ++h) {
        std::vector<Component*>& hooked = hooked_[h];
        kept = 0;
        for (Component* c : hooked) {
            if (c == nullptr) continue;
            c->hookAt_[h] = kept;
            hooked[kept++] = c;
        }
        hooked.resize(kept);
    }
}

}  // namespace ws
