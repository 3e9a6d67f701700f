#pragma once
#include <sstream>
#include <string>

namespace ws::gfx {

/// Writes one line to stderr, prefixed "render: ". The renderer links no other project
/// library, so it keeps its own tiny log.
void renderLogLine(const std::string& text);

template <class... Args>
void renderLog(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    renderLogLine(out.str());
}

}  // namespace ws::gfx
