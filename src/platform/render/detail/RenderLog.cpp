/*
 * Writes the text that renderLog has joined to stderr, in one call.
 */
#include "platform/render/detail/RenderLog.h"

#include <cstdio>

namespace ws::gfx {

void renderLogLine(const std::string& text) { std::fprintf(stderr, "render: %s\n", text.c_str()); }

}  // namespace ws::gfx
