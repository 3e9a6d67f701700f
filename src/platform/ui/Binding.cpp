#include "platform/ui/Binding.h"

#include "platform/core/Log.h"

namespace ws {
namespace {
void fire(const OpBinding& b, const char* widget, const OpArg& arg) {
    GameObject* t = b.target.get();
    if (t == nullptr) {
        log(widget, ": the target of \"", b.op, "\" is gone");
        return;
    }
    if (!t->sendMessage(b.op, arg)) log(widget, ": no component on \"", t->name(), "\" has \"", b.op, "\"");
}
}  // namespace

void fireBindings(const std::vector<OpBinding>& bindings, const char* widget) {
    // Copy: an operation may load a scene or change the list.
    const std::vector<OpBinding> list = bindings;
    for (const OpBinding& b : list) fire(b, widget, b.arg);
}

void fireBindings(const std::vector<OpBinding>& bindings, const char* widget, const OpArg& value) {
    const std::vector<OpBinding> list = bindings;
    for (const OpBinding& b : list) fire(b, widget, std::holds_alternative<std::monostate>(b.arg) ? value : b.arg);
}

}  // namespace ws
