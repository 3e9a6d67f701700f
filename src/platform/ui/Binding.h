#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Operation.h"
#include "platform/core/Ref.h"

namespace ws {

/// A named operation a widget calls on a target object when it fires (what a button's
/// click list holds in the scene content).
struct OpBinding {
    Ref<GameObject> target;
    std::string op;
    OpArg arg{};
};

/// Calls each binding; a missing target or receiver is logged, never fatal.
void fireBindings(const std::vector<OpBinding>& bindings, const char* widget);
/// Same, with the widget's own value as the argument (sliders).
void fireBindings(const std::vector<OpBinding>& bindings, const char* widget, const OpArg& value);

}  // namespace ws
