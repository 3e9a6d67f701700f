#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Operation.h"
#include "platform/core/Ref.h"

namespace ws {

class Component;

/// A named operation a widget calls on a target object when it fires (what a button's
/// click list holds in the scene content).
struct OpBinding {
    Ref<GameObject> target;
    std::string op;
    OpArg arg{};
};

/// Calls each binding of the widget `source`; a missing target or receiver is logged,
/// never fatal. `widget` names its kind in those lines ("Button").
void fireBindings(const std::vector<OpBinding>& bindings, const Component& source, const char* widget);
/// Same, with the widget's own value as the argument (sliders).
void fireBindings(const std::vector<OpBinding>& bindings, const Component& source, const char* widget,
                  const OpArg& value);

/// One bound operation a widget fired.
struct FiredBinding {
    std::string source;  ///< path of the widget's object from its root ("Canvas/Exit Dialog/Exit Box/Yes")
    std::string target;  ///< name of the target object; empty when it was gone
    std::string op;
    bool ran = false;  ///< a component of the target had the operation and ran it
};

/// While it lives, lists every bound operation any widget fires, oldest first: how the QA
/// tools and end-to-end tests see that a press landed and what it set off, whatever the
/// operation does (it may well close the scene the widget was in). Several may live at
/// once; each sees what fired after it was made. Not for game rules: they react to the
/// operations themselves.
class FiredBindings {
  public:
    FiredBindings();
    ~FiredBindings();
    FiredBindings(const FiredBindings&) = delete;
    FiredBindings& operator=(const FiredBindings&) = delete;

    const std::vector<FiredBinding>& list() const { return fired_; }
    /// How many fired from the widget at `sourcePath`.
    int countFrom(const std::string& sourcePath) const;
    void clear() { fired_.clear(); }

  private:
    friend void noteFired(const FiredBinding&);
    std::vector<FiredBinding> fired_;
};

/// The path of `object` from its root, names joined by '/' (what Scene::find takes).
std::string objectPath(const GameObject& object);

}  // namespace ws
