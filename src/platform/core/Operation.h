#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "platform/core/Math.h"

namespace ws {

class Component;

/// The one argument a named operation may take (or none).
using OpArg = std::variant<std::monostate, int, float, bool, std::string, Vec3>;

/// The named operations of one component class: what buttons, delayed calls and
/// messages reach by name. Arguments convert between int, float and bool; an operation
/// without a parameter also accepts a call that carries one (the argument is dropped).
class OpTable {
  public:
    using Invoker = std::function<bool(Component&, const OpArg&)>;

    template <class T>
    OpTable& add(const char* name, void (T::*fn)()) {
        ops_[name] = [fn](Component& c, const OpArg&) {
            (static_cast<T&>(c).*fn)();
            return true;
        };
        return *this;
    }
    template <class T, class A>
    OpTable& add(const char* name, void (T::*fn)(A)) {
        using Plain = std::remove_cvref_t<A>;
        ops_[name] = [fn](Component& c, const OpArg& arg) {
            Plain value{};
            if (!convert(arg, value)) return false;
            (static_cast<T&>(c).*fn)(value);
            return true;
        };
        return *this;
    }

    /// Runs `name` on `target`. Returns false when the class has no such operation or the
    /// argument cannot be converted.
    bool invoke(Component& target, std::string_view name, const OpArg& arg) const;
    bool has(std::string_view name) const { return ops_.find(std::string(name)) != ops_.end(); }

    /// Converts a call argument to a parameter type; false when it cannot.
    static bool convert(const OpArg& arg, int& out);
    static bool convert(const OpArg& arg, float& out);
    static bool convert(const OpArg& arg, bool& out);
    static bool convert(const OpArg& arg, std::string& out);
    static bool convert(const OpArg& arg, Vec3& out);

  private:
    std::unordered_map<std::string, Invoker> ops_;
};

}  // namespace ws
