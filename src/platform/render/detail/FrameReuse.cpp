// A shown window keeps its picture while the frames stay the same: a still menu is drawn
// once instead of sixty times a second (on software rendering a 1280 x 720 repaint costs
// several cores at that rate). The window system tells us when the picture needs drawing
// again anyway; a slow repaint covers a loss it did not report.
#include "platform/render/detail/RendererImpl.h"

namespace ws::gfx {

namespace {

int SDLCALL onWindowEvent(void* userdata, SDL_Event* e) {
    auto* r = static_cast<Renderer::Impl*>(userdata);
    if (e->type != SDL_WINDOWEVENT || e->window.windowID != r->windowId) return 0;
    switch (e->window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            r->repaintWanted = true;
            break;
        default:
            break;
    }
    return 0;
}

}  // namespace

bool Renderer::Impl::mayKeepShownFrame() const {
    if (hidden || !keepUnchanged || !shownHash || *shownHash != frameHash || repaintWanted) return false;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - shownAt).count() < idleRepaintSeconds;
}

void Renderer::Impl::noteShown() {
    shownHash = frameHash;
    shownAt = std::chrono::steady_clock::now();
}

// SDL calls the watch as events enter its queue, on the thread that pumps them (the input
// service's, at the start of a frame), so the frame drawn next already knows.
void Renderer::Impl::watchWindowEvents() {
    SDL_AddEventWatch(onWindowEvent, this);
}
void Renderer::Impl::unwatchWindowEvents() {
    SDL_DelEventWatch(onWindowEvent, this);
}

void Renderer::requestRepaint() {
    impl_->repaintWanted = true;
}

}  // namespace ws::gfx
