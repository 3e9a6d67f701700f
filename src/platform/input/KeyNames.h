#pragma once

#include <string>
#include <string_view>

namespace ws {

/// Key names are lower case words: letters "a".."z", digits "0".."9",
/// "space", "escape", "return", "tab", "backspace", "left shift",
/// "right shift", "left ctrl", "left alt", arrows "left" "right" "up" "down",
/// "f1".."f12". Callers may write them in any case ("Left Shift").
std::string normalizeKeyName(std::string_view name);

}  // namespace ws
