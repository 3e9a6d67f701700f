/*
 * Lower-cases a name byte by byte; the unsigned cast keeps std::tolower defined for negative
 * chars.
 */
#include "platform/input/KeyNames.h"

#include <cctype>

namespace ws {

std::string normalizeKeyName(std::string_view name) {
    std::string out(name);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace ws
