#pragma once
#include <cstddef>
#include <type_traits>
#include <unordered_map>

#include "platform/core/Object.h"

namespace ws {

namespace detail {
/// While a template is being copied, maps ids inside the source tree to the ids of
/// their copies, so references copied along with a component point into the copy.
using RemapTable = std::unordered_map<uint64_t, ObjectId>;
/// The table of the copy in progress on this thread, nullptr outside a copy. Inline with a
/// constant initialiser, so each reader sees the definition and reads it directly: declared
/// extern, g++ reaches it through a wrapper that first checks for a dynamic initialiser, and
/// the undefined-behaviour checker reports that read as a load through null.
inline thread_local const RemapTable* activeRemap = nullptr;

inline ObjectId remapped(ObjectId id) {
    if (activeRemap == nullptr || id.generation == 0) return id;
    auto it = activeRemap->find(id.key());
    return it == activeRemap->end() ? id : it->second;
}
}  // namespace detail

/// Weak handle to a scene object or component. Reads as empty (nullptr, false) once
/// the thing it names is removed; never dangles. Copying a Ref inside a template copy
/// re-points it to the copy of its target when the target is part of the copied tree.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : id_(p ? static_cast<const Object*>(p)->id() : ObjectId{}) {}
    Ref(T& p) : Ref(&p) {}
    Ref(const Ref& o) : id_(detail::remapped(o.id_)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(o.get()) {}
    Ref& operator=(const Ref& o) {
        id_ = detail::remapped(o.id_);
        return *this;
    }

    /// The target, or nullptr once it was removed.
    T* get() const { return static_cast<T*>(Object::lookup(id_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { id_ = {}; }
    ObjectId id() const { return id_; }

  private:
    ObjectId id_{};
};

}  // namespace ws
