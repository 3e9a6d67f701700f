#pragma once
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// A herd leader's list of member objects. One list object is handed on to the next
/// leader when the leader dies (shareWith), so old and new leader see the same list.
/// Copying an animal (a template copy) gives the copy a list of its own.
class HerdList {
  public:
    HerdList() : list_(std::make_shared<std::vector<ws::Ref<ws::GameObject>>>()) {}
    HerdList(const HerdList& o) : list_(std::make_shared<std::vector<ws::Ref<ws::GameObject>>>(*o.list_)) {}
    HerdList& operator=(const HerdList& o) {
        if (this != &o) list_ = std::make_shared<std::vector<ws::Ref<ws::GameObject>>>(*o.list_);
        return *this;
    }

    /// From now on this and `other` are the same list.
    void shareWith(const HerdList& other) { list_ = other.list_; }
    bool sameListAs(const HerdList& other) const { return list_ == other.list_; }

    /// Entries, members that have since been removed from the scene included.
    int count() const { return int(list_->size()); }
    bool empty() const { return list_->empty(); }
    /// The member at `i`, or nullptr when it has been removed (or `i` is out of range).
    ws::GameObject* at(int i) const { return i >= 0 && i < count() ? (*list_)[size_t(i)].get() : nullptr; }
    void add(ws::GameObject& member) { list_->push_back(ws::Ref<ws::GameObject>(&member)); }
    void removeAt(int i) {
        if (i >= 0 && i < count()) list_->erase(list_->begin() + i);
    }
    bool contains(const ws::GameObject& member) const {
        for (const auto& r : *list_)
            if (r.get() == &member) return true;
        return false;
    }
    /// Indices of the members still in the scene.
    std::vector<int> living() const {
        std::vector<int> out;
        for (int i = 0; i < count(); ++i)
            if (at(i) != nullptr) out.push_back(i);
        return out;
    }

  private:
    std::shared_ptr<std::vector<ws::Ref<ws::GameObject>>> list_;
};
