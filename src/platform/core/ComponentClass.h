#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace ws {

class Component;
class Collider;    // physics service
struct Collision;  // physics service

/// The per-frame hooks the world walks every frame (or physics step). A scene keeps one
/// list per hook holding only the components whose class overrides it, so a frame never
/// visits a component for a hook that would do nothing.
enum class Hook : uint8_t { FixedUpdate, Update, LateUpdate };
inline constexpr std::size_t kHookCount = 3;
inline constexpr uint8_t hookBit(Hook h) {
    return uint8_t(1u << unsigned(h));
}
inline constexpr uint8_t kAllHooks = (1u << kHookCount) - 1;

/// The physics notices, told to the components of the objects a contact or an overlap
/// involves. Only the components whose class overrides a notice hear it: a herd's senses
/// overlap every step, and most components of an animal care for none of it.
enum class Notice : uint8_t { CollisionEnter, CollisionStay, CollisionExit, TriggerEnter, TriggerStay, TriggerExit };
inline constexpr uint8_t noticeBit(Notice n) {
    return uint8_t(1u << unsigned(n));
}
inline constexpr std::size_t kNoticeCount = 6;
inline constexpr uint8_t kAllNotices = (1u << kNoticeCount) - 1;

/// What the engine knows of one concrete component class: a small dense index (what the
/// type lookups cache their answers by), the per-frame hooks and the physics notices it
/// overrides. WS_COMPONENT makes one per class.
struct ComponentClass {
    const std::type_info* type;
    uint32_t index;
    uint8_t hooks;
    uint8_t notices;

    ComponentClass(const std::type_info& type, uint8_t hooks, uint8_t notices = kAllNotices);
    /// The class of a component whose own class was declared without WS_COMPONENT (it
    /// inherits its base's, which would describe the wrong class): the one made for its
    /// real type, with every hook and notice, so nothing it overrides can be skipped.
    static const ComponentClass& undeclared(const std::type_info& type);
};

namespace detail {

/// The dense index of a class, given out the first time the class is seen (from 1).
uint32_t classIndexOf(const std::type_info& type);

/// The hook bits of a class, from the types of `&Class::fixedUpdate`... : a member
/// pointer's class is the class that declared the function last, so it names Component
/// exactly when no class on the way down overrides the hook.
template <class Fixed, class Update, class Late>
constexpr uint8_t hookMask() {
    using Plain = void (Component::*)();
    uint8_t m = 0;
    if (!std::is_same_v<Fixed, Plain>) m |= hookBit(Hook::FixedUpdate);
    if (!std::is_same_v<Update, Plain>) m |= hookBit(Hook::Update);
    if (!std::is_same_v<Late, Plain>) m |= hookBit(Hook::LateUpdate);
    return m;
}

/// The notice bits of a class, read the same way off `&Class::onCollisionEnter`, ...,
/// `&Class::onTriggerExit` (in the order of Notice).
template <class... Handlers>
constexpr uint8_t noticeMask() {
    using Contact = void (Component::*)(const Collision&);
    using Overlap = void (Component::*)(Collider&);
    constexpr bool overridden[] = {!std::is_same_v<Handlers, Contact> && !std::is_same_v<Handlers, Overlap>...};
    static_assert(sizeof...(Handlers) == kNoticeCount);
    uint8_t m = 0;
    for (unsigned n = 0; n < kNoticeCount; ++n)
        if (overridden[n]) m |= uint8_t(1u << n);
    return m;
}

/// Per looked-up type T, the answer of the cast for each concrete class, by class index:
/// unknown, no, or the offset from the Component to its T part (a class's layout is the
/// same for every instance, so the first cast of a class answers for all of them).
template <class T>
struct CastCache {
    static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN;
    static constexpr std::ptrdiff_t kNo = PTRDIFF_MIN + 1;
    static inline std::vector<std::ptrdiff_t> offsets;
};

}  // namespace detail
}  // namespace ws
