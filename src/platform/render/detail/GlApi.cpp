/*
 * Defines the global OpenGL function table and fills it by name through SDL, stopping at the first
 * name not found.
 */
#include "platform/render/detail/GlApi.h"

#include <SDL.h>

#include "platform/base/LogSink.h"

namespace ws::gfx {

GlApi gl;

bool GlApi::load() {
// `Enable` is looked up as "glEnable"; the return leaves load() itself.
#define WS_GL_LOAD(type, name)                                        \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name)); \
    if (!name) {                                                      \
        ws::log("render: OpenGL function gl" #name " is missing");    \
        return false;                                                 \
    }
    WS_GL_FUNCTIONS(WS_GL_LOAD)
#undef WS_GL_LOAD
    return true;
}

}  // namespace ws::gfx
