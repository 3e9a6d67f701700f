/*
 * Runs a widget's bound operations and reports each to the recorders alive at that moment.
 * fireBindings() copies the list, sends each operation to its target by name, logs the ones that
 * cannot run, and passes a note to noteFired(), which appends it to every registered
 * FiredBindings. Recorders register themselves on construction and leave on destruction.
 */
#include "platform/ui/Binding.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace ws {

namespace {
std::vector<FiredBindings*>& listeners() {
    static std::vector<FiredBindings*> all;
    return all;
}
}  // namespace

void noteFired(const FiredBinding& f) {
    for (FiredBindings* l : listeners()) l->fired_.push_back(f);
}

namespace {
void fire(const OpBinding& b, const std::string& source, const char* widget, const OpArg& arg) {
    GameObject* t = b.target.get();
    // The name is copied now, since the operation may remove the target.
    FiredBinding note{source, t ? t->name() : std::string(), b.op, false};
    if (t == nullptr) {
        log(widget, ": the target of \"", b.op, "\" is gone");
    } else if (t->sendMessage(b.op, arg)) {
        note.ran = true;
    } else {
        log(widget, ": no component on \"", note.target, "\" has \"", b.op, "\"");
    }
    if (!listeners().empty()) noteFired(note);
}

void fireAll(const std::vector<OpBinding>& bindings, const Component& source, const char* widget, const OpArg* value) {
    // Copies: an operation may load a scene, change the list or remove the widget.
    const std::vector<OpBinding> list = bindings;
    // Taken before anything fires, as the widget may be gone afterwards; left empty when nobody
    // records.
    const std::string path = listeners().empty() ? std::string() : objectPath(source.gameObject());
    // The widget's value is used only where a binding has no argument of its own: a slider at 0.3
    // passes 0.3 there, while a binding set to 5 still passes 5.
    for (const OpBinding& b : list)
        fire(b, path, widget, value != nullptr && std::holds_alternative<std::monostate>(b.arg) ? *value : b.arg);
}
}  // namespace

void fireBindings(const std::vector<OpBinding>& bindings, const Component& source, const char* widget) {
    fireAll(bindings, source, widget, nullptr);
}

void fireBindings(const std::vector<OpBinding>& bindings, const Component& source, const char* widget,
                  const OpArg& value) {
    fireAll(bindings, source, widget, &value);
}

FiredBindings::FiredBindings() {
    listeners().push_back(this);
}
FiredBindings::~FiredBindings() {
    // Leaving the list keeps noteFired() from writing through a dangling pointer.
    std::erase(listeners(), this);
}

int FiredBindings::countFrom(const std::string& sourcePath) const {
    return int(
        std::count_if(fired_.begin(), fired_.end(), [&](const FiredBinding& f) { return f.source == sourcePath; }));
}

std::string objectPath(const GameObject& object) {
    std::string path = object.name();
    for (const Transform* t = object.transform().parent(); t != nullptr; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

}  // namespace ws
