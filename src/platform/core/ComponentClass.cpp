/*
 * Hands out class indices and the fallback class records, making each on first request and keeping
 * it until the process ends.
 */
#include "platform/core/ComponentClass.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace ws {

ComponentClass::ComponentClass(const std::type_info& t, uint8_t h, uint8_t n)
    : type(&t), index(detail::classIndexOf(t)), hooks(h), notices(n) {}

const ComponentClass& ComponentClass::undeclared(const std::type_info& t) {
    static std::unordered_map<std::type_index, std::unique_ptr<ComponentClass>> classes;
    std::unique_ptr<ComponentClass>& k = classes[std::type_index(t)];
    if (!k) k = std::make_unique<ComponentClass>(t, kAllHooks, kAllNotices);
    return *k;
}

namespace detail {

uint32_t classIndexOf(const std::type_info& t) {
    static std::unordered_map<std::type_index, uint32_t> indices;
    // The size is read before the insertion, so the first class gets 1 and the second 2, leaving 0
    // as Component's mark for unresolved.
    const auto [at, added] = indices.try_emplace(std::type_index(t), uint32_t(indices.size() + 1));
    return at->second;
}

}  // namespace detail
}  // namespace ws
