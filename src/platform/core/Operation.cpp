/*
 * Looks up a component's operation by name and converts the call's argument to the parameter type.
 * Numbers and bools convert among themselves, while strings and vectors must match exactly. A
 * failed conversion, including a call without an argument, leaves out untouched and returns false.
 */
#include "platform/core/Operation.h"

namespace ws {

bool OpTable::invoke(Component& target, std::string_view name, const OpArg& arg) const {
    auto it = ops_.find(std::string(name));
    if (it == ops_.end()) return false;
    return it->second(target, arg);
}

bool OpTable::convert(const OpArg& arg, int& out) {
    if (auto* i = std::get_if<int>(&arg)) return out = *i, true;
    // The cast truncates towards zero: 2.9 gives 2 and -2.9 gives -2.
    if (auto* f = std::get_if<float>(&arg)) return out = int(*f), true;
    if (auto* b = std::get_if<bool>(&arg)) return out = *b ? 1 : 0, true;
    return false;
}

bool OpTable::convert(const OpArg& arg, float& out) {
    if (auto* f = std::get_if<float>(&arg)) return out = *f, true;
    if (auto* i = std::get_if<int>(&arg)) return out = float(*i), true;
    if (auto* b = std::get_if<bool>(&arg)) return out = *b ? 1.f : 0.f, true;
    return false;
}

bool OpTable::convert(const OpArg& arg, bool& out) {
    if (auto* b = std::get_if<bool>(&arg)) return out = *b, true;
    if (auto* i = std::get_if<int>(&arg)) return out = *i != 0, true;
    // Compared as a float, so 0.5 counts as true although it would convert to the int 0.
    if (auto* f = std::get_if<float>(&arg)) return out = *f != 0.f, true;
    return false;
}

bool OpTable::convert(const OpArg& arg, std::string& out) {
    if (auto* s = std::get_if<std::string>(&arg)) return out = *s, true;
    return false;
}

bool OpTable::convert(const OpArg& arg, Vec3& out) {
    if (auto* v = std::get_if<Vec3>(&arg)) return out = *v, true;
    return false;
}

}  // namespace ws
