#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace ws {

class Component;

/// A scene's lists of the component kinds that systems go through every frame (cameras,
/// mesh renderers, canvases...): one list per kind, in creation order, which is the order
/// the scene calls hooks in. A component of such a kind files itself when it joins the
/// scene (its enlist hook calls add) and leaves by itself when it is destroyed, so a
/// system reads its list instead of searching every component of the scene.
///
/// A list holds what the scene holds: inactive, disabled and removing components too,
/// until they are destroyed; each reader picks the ones it wants. Templates are in none.
class ComponentRegistry {
  public:
    template <class T>
    class List;

    ComponentRegistry() = default;
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;
    ~ComponentRegistry();

    /// Files `component` in the list of kind T (call it from T's enlist hook).
    template <class T>
    void add(T& component) {
        file(component, kindIndex(keyOf<T>()));
    }
    /// The components of kind T in creation order (destroyed ones skipped). Those added
    /// while it is read are left to the next read.
    template <class T>
    List<T> all() const {
        const int kind = findKind(keyOf<T>());
        return List<T>(kind < 0 ? nullptr : &kinds_[std::size_t(kind)].members);
    }

    // --- engine side ---------------------------------------------------------------------
    /// A listed component is being destroyed (Component's destructor).
    void remove(Component& component);
    /// Closes the gaps destroyed components left (at the end of every frame).
    void compact();
    /// Forgets every list (the scene is being torn down).
    void clear();

  private:
    struct Kind {
        const void* key;
        std::vector<Component*> members;
    };
    template <class T>
    static const void* keyOf() {
        static const char key = 0;
        return &key;
    }
    int findKind(const void* key) const;
    uint32_t kindIndex(const void* key);
    void file(Component& component, uint32_t kind);

    std::deque<Kind> kinds_;  // a new kind never moves the lists being read
    bool gaps_ = false;
};

/// Components of one kind in creation order, read front to back.
template <class T>
class ComponentRegistry::List {
  public:
    class iterator {
      public:
        iterator(const std::vector<Component*>* members, std::size_t at, std::size_t end)
            : members_(members), at_(at), end_(end) {
            skipGaps();
        }
        T* operator*() const { return static_cast<T*>((*members_)[at_]); }
        iterator& operator++() {
            ++at_;
            skipGaps();
            return *this;
        }
        bool operator!=(const iterator& o) const { return at_ != o.at_; }

      private:
        void skipGaps() {
            while (at_ < end_ && (*members_)[at_] == nullptr) ++at_;
        }
        const std::vector<Component*>* members_;
        std::size_t at_;
        std::size_t end_;
    };

    explicit List(const std::vector<Component*>* members) : members_(members), end_(members ? members->size() : 0) {}
    iterator begin() const { return iterator(members_, 0, end_); }
    iterator end() const { return iterator(members_, end_, end_); }

  private:
    const std::vector<Component*>* members_;
    std::size_t end_;
};

}  // namespace ws
