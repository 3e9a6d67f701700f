#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/ComponentClass.h"
#include "platform/core/Object.h"
#include "platform/core/Operation.h"
#include "platform/core/Ref.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Task.h"

namespace ws {

class ComponentRegistry;
class GameObject;
class Transform;
class World;
class Collider;    // physics service
struct Collision;  // physics service

/// A behaviour attached to a scene object. The engine calls its hooks in the order the
/// components were created: created (awake), shown (onEnable), first active (start), each
/// physics step, each frame, after each frame, hidden (onDisable), removed (onDestroy).
/// Every class declares WS_COMPONENT(Class) so template copies can copy it.
class Component : public Object {
  public:
    Component() = default;
    Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    /// Field-by-field copy for template copies (WS_COMPONENT writes it).
    virtual std::unique_ptr<Component> clone() const = 0;
    virtual std::string_view className() const = 0;
    /// The class's index and the per-frame hooks it overrides (WS_COMPONENT writes it).
    virtual const ComponentClass& componentClass() const = 0;
    /// The dense index of this component's class, what type lookups cache their casts by.
    uint32_t classIndex() const { return classIndex_ != 0 ? classIndex_ : resolveClass(); }
    /// Whether this component's class overrides the per-frame hook (its scene lists it there).
    bool usesHook(Hook h) const {
        classIndex();
        return (hooks_ & hookBit(h)) != 0;
    }
    /// Whether this component's class overrides the physics notice (only those are told).
    bool hears(Notice n) const {
        classIndex();
        return (notices_ & noticeBit(n)) != 0;
    }
    /// Whether any component on any object hears the notice: while none does, the physics
    /// service need not even look up who a notice of the kind would be about.
    static bool anyoneHears(Notice n) { return listeners_[unsigned(n)] != 0; }
    /// The named operations of the class (WS_OPERATIONS declares it); none by default.
    virtual const OpTable& operations() const;

    // --- hooks --------------------------------------------------------------------
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onBecameVisible() {}
    virtual void onBecameInvisible() {}
    /// Joined a scene (templates never do). A kind that systems go through every frame
    /// files itself in the scene's registry here (`registry.add(*this)`); it leaves by
    /// itself when it is destroyed.
    virtual void enlist(ComponentRegistry&) {}

    // --- state --------------------------------------------------------------------
    GameObject& gameObject() const { return *object_; }
    GameObject* gameObjectPtr() const { return object_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    /// Enabling calls onEnable (and start before the next frame); disabling calls onDisable.
    void setEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    /// Grows whenever some component may have started or stopped being active and enabled
    /// (enabled or disabled, its object shown or hidden, removed) or joined or left a
    /// registry list: a service that sweeps a list every frame skips the sweep while it
    /// stands still.
    static uint64_t presenceChanges() { return presenceChanges_; }
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    bool removing() const { return removing_; }

    // --- named operations ------------------------------------------------------------
    /// Calls a named operation of this component; false (and a log line) when unknown.
    bool call(std::string_view op, const OpArg& arg = {});

    // --- timed steps ----------------------------------------------------------------
    Scheduler::RoutineId startCoroutine(Task task);
    void stopCoroutine(Scheduler::RoutineId id);
    void stopAllCoroutines();
    /// Calls operation `op` after `delay` game seconds.
    void invoke(const std::string& op, double delay);
    void invokeRepeating(const std::string& op, double delay, double rate);
    void cancelInvoke(const std::string& op);
    void cancelInvoke();
    bool isInvoking(const std::string& op) const;

    // --- conveniences reaching the owning object ---------------------------------------
    template <class T>
    T* getComponent() const;
    const std::string& tag() const;
    bool compareTag(std::string_view tag) const;
    World& world() const;

  private:
    friend class GameObject;
    friend class World;
    friend class Scene;
    friend class ComponentRegistry;
    uint32_t resolveClass() const;

    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool removing_ = false;
    bool detached_ = false;
    static inline uint64_t presenceChanges_ = 0;
    ComponentRegistry* listedIn_ = nullptr;  // where enlist filed it
    uint32_t listedKind_ = 0;
    uint32_t listedAt_ = 0;
    mutable uint32_t classIndex_ = 0;  // 0 until resolveClass
    mutable uint8_t hooks_ = 0;
    mutable uint8_t notices_ = 0;
    mutable bool countedNotices_ = false;  // its notices are in listeners_
    /// Components on objects that hear each notice (see anyoneHears).
    static inline uint32_t listeners_[kNoticeCount] = {};
    uint32_t orderAt_ = 0;  // where its scene lists it (Scene::list)
    uint32_t hookAt_[kHookCount] = {};
};

/// `c` as a T (a class, a base class or an interface of it), or nullptr: what dynamic_cast
/// answers, asked once per concrete class and kept, so searches through many components
/// pay an array read per component instead of a cast.
template <class T>
T* componentCast(Component* c) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return c;
    } else {
        using Cache = detail::CastCache<std::remove_cv_t<T>>;
        std::vector<std::ptrdiff_t>& offsets = Cache::offsets;
        const uint32_t k = c->classIndex();
        if (k < offsets.size()) {
            const std::ptrdiff_t off = offsets[k];
            if (off == Cache::kNo) return nullptr;
            if (off != Cache::kUnknown) return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + off);
        } else {
            offsets.resize(k + 1, Cache::kUnknown);
        }
        T* t = dynamic_cast<T*>(c);
        offsets[k] = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : Cache::kNo;
        return t;
    }
}

}  // namespace ws

/// Declares the copy, class-name and class hooks of a component class. The hooks a class
/// overrides are read off the types of its member pointers here, inside the class, so an
/// override of any access is seen.
#define WS_COMPONENT(Class)                                                                                 \
  public:                                                                                                   \
    std::unique_ptr<::ws::Component> clone() const override {                                               \
        return std::make_unique<Class>(*this);                                                              \
    }                                                                                                       \
    std::string_view className() const override {                                                           \
        return #Class;                                                                                      \
    }                                                                                                       \
    const ::ws::ComponentClass& componentClass() const override {                                           \
        static const ::ws::ComponentClass k(                                                                \
            typeid(Class),                                                                                  \
            ::ws::detail::hookMask<decltype(&Class::fixedUpdate), decltype(&Class::update),                 \
                                   decltype(&Class::lateUpdate)>(),                                         \
            ::ws::detail::noticeMask<decltype(&Class::onCollisionEnter), decltype(&Class::onCollisionStay), \
                                     decltype(&Class::onCollisionExit), decltype(&Class::onTriggerEnter),   \
                                     decltype(&Class::onTriggerStay), decltype(&Class::onTriggerExit)>());  \
        return k;                                                                                           \
    }                                                                                                       \
                                                                                                            \
  private:

/// Declares the table of named operations; define it with WS_DEFINE_OPERATIONS.
#define WS_OPERATIONS                                 \
  public:                                             \
    const ::ws::OpTable& operations() const override; \
                                                      \
  private:

/// Defines the table: WS_DEFINE_OPERATIONS(MainMenu, t.add("Play", &MainMenu::Play);)
#define WS_DEFINE_OPERATIONS(Class, ...)             \
    const ::ws::OpTable& Class::operations() const { \
        static const ::ws::OpTable table = [] {      \
            ::ws::OpTable t;                         \
            __VA_ARGS__                              \
            return t;                                \
        }();                                         \
        return table;                                \
    }
