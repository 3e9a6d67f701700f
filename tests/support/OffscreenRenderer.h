#pragma once
#include <memory>

#include "platform/render/Renderer.h"

/// One hidden-window renderer per test program (opening one costs ~100 ms), of the size
/// the first caller asks for; nullptr when no OpenGL context can be made (tests skip).
inline ws::gfx::Renderer* sharedOffscreenRenderer(int width, int height) {
    static std::unique_ptr<ws::gfx::Renderer> renderer;
    static bool tried = false;
    if (!tried) {
        tried = true;
        ws::gfx::RendererConfig cfg;
        cfg.offscreen = true;
        cfg.width = width;
        cfg.height = height;
        cfg.vsync = false;
        renderer = ws::gfx::Renderer::create(cfg);
    }
    return renderer.get();
}
