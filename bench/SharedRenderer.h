#pragma once
#include <memory>

#include "platform/render/Renderer.h"

/// The benchmarks' one hidden 1280x720 window, made on first use and kept for the process
/// (making a context per benchmark would time the driver's start-up). Null without OpenGL.
inline ws::gfx::Renderer* sharedRenderer() {
    static std::unique_ptr<ws::gfx::Renderer> r;
    static bool tried = false;
    if (!tried) {
        tried = true;
        ws::gfx::RendererConfig cfg;
        cfg.offscreen = true;
        cfg.vsync = false;
        cfg.width = 1280;
        cfg.height = 720;
        r = ws::gfx::Renderer::create(cfg);
    }
    return r.get();
}
