/*
 * Records a frame's submissions as plain lists, then draws them in one go or keeps the picture
 * already on screen. beginFrame empties the lists and reads the window size, the draw methods only
 * append, endFrame decides whether to paint, and present swaps. The flags frameDrawn and frameKept
 * carry that decision from endFrame to present and readPixels, so the calls must come in this
 * order. Everything lives in Impl, which the drawing code also reads.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/base/LogSink.h"
#include "platform/render/detail/FrameHash.h"
#include "platform/render/detail/RendererImpl.h"

namespace ws::gfx {

std::unique_ptr<Renderer> Renderer::create(const RendererConfig& config) {
    auto impl = std::make_unique<Impl>();
    // When opening fails, impl is destroyed on return, so the caller gets null and never a
    // half-opened renderer.
    if (!impl->open(config)) return nullptr;
    return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Renderer::~Renderer() = default;

glm::ivec2 Renderer::frameSize() const {
    return impl_->frame;
}

void Renderer::setFullscreen(bool fullscreen) {
    // The flag follows only a switch that succeeded, so fullscreen() keeps reporting the last
    // state that was really reached.
    if (SDL_SetWindowFullscreen(impl_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        impl_->isFullscreen = fullscreen;
    else
        ws::log("render: fullscreen switch failed: ", SDL_GetError());
}

bool Renderer::fullscreen() const {
    return impl_->isFullscreen;
}

void Renderer::setVsync(bool vsync) {
    // Refused by some drivers (Xvfb): harmless, the frame simply is not synced.
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
}

void Renderer::setTitle(const std::string& title) {
    SDL_SetWindowTitle(impl_->window, title.c_str());
}

void Renderer::resize(int width, int height) {
    SDL_SetWindowSize(impl_->window, std::max(width, 1), std::max(height, 1));
}

uint32_t Renderer::windowId() const {
    return SDL_GetWindowID(impl_->window);
}

glm::vec2 Renderer::pixelsPerWindowUnit() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(impl_->window, &w, &h);
    const glm::ivec2 frame = impl_->frame;
    // The frame size is the one beginFrame read, so after a resize the ratio settles with the next
    // frame. A 2560 pixel frame in a 1280 unit window gives 2; a window size of 0 gives 1 instead
    // of a division by zero.
    return {w > 0 ? static_cast<float>(frame.x) / w : 1.0f, h > 0 ? static_cast<float>(frame.y) / h : 1.0f};
}

int Renderer::refreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(impl_->window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

std::string Renderer::driverInfo() const {
    auto str = [](GLenum e) {
        // glGetString may return null, from which a std::string must not be built.
        const auto* s = reinterpret_cast<const char*>(gl.GetString(e));
        return std::string(s ? s : "?");
    };
    return std::string(impl_->gles ? "OpenGL ES " : "OpenGL ") + str(GL_VERSION) + " | " + str(GL_RENDERER);
}

void Renderer::beginFrame() {
    Impl& r = *impl_;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(r.window, &w, &h);
    // At least one pixel each way, so later divisions by the frame size stay defined.
    r.frame = glm::ivec2(std::max(w, 1), std::max(h, 1));
    // Only submissions are dropped here. The environment is not reset and stays in force until
    // setEnvironment replaces it.
    r.cameras.clear();
    r.draws.clear();
    r.batches.clear();
    r.batchTransforms.clear();
    r.batchTints.clear();
    r.terrainDraws.clear();
    r.billboardCalls.clear();
    r.billboards.clear();
    r.lines.clear();
    r.linePoints.clear();
    r.decals.clear();
    r.canvas.begin(r.frame);
    r.frameDrawn = false;
}

void Renderer::setEnvironment(const Environment& env) {
    impl_->environment = env;
}
const Environment& Renderer::environment() const {
    return impl_->environment;
}
void Renderer::addCamera(const CameraView& camera) {
    impl_->cameras.push_back(camera);
}
void Renderer::draw(const DrawItem& item) {
    impl_->draws.push_back(item);
}

void Renderer::drawInstanced(MeshId mesh, MaterialId material, std::span<const glm::mat4> transforms,
                             std::span<const Color> tints, uint8_t layer) {
    Impl& r = *impl_;
    if (transforms.empty()) return;
    // Tints count only when there is exactly one per transform; with another number the batch is
    // drawn as untinted.
    const bool tinted = tints.size() == transforms.size();
    // The batch stores a start index and a count, not pointers, because the shared array may move
    // as it grows. It must be recorded before the insert below, while size() is still the start.
    r.batches.push_back({mesh, material, layer, r.batchTransforms.size(), transforms.size(), tinted});
    r.batchTransforms.insert(r.batchTransforms.end(), transforms.begin(), transforms.end());
    if (tinted) {
        // Tints share the index of their transforms, so untinted batches before this one are
        // filled up with white. After 3 untinted copies, a tinted batch of 2 resizes to 5 - 2 = 3
        // and puts its colours at 3 and 4.
        r.batchTints.resize(r.batchTransforms.size() - transforms.size(), Color(1.0f));
        r.batchTints.insert(r.batchTints.end(), tints.begin(), tints.end());
    }
}

void Renderer::drawTerrain(TerrainId terrain, uint8_t layer) {
    impl_->terrainDraws.push_back({terrain, layer});
}

void Renderer::drawBillboards(std::span<const Billboard> billboards, const BillboardStyle& style) {
    Impl& r = *impl_;
    if (billboards.empty()) return;
    // As with batches, the start index is taken before the billboards are appended.
    r.billboardCalls.push_back({style, r.billboards.size(), billboards.size()});
    r.billboards.insert(r.billboards.end(), billboards.begin(), billboards.end());
}

void Renderer::drawLine(std::span<const glm::vec3> points, float width, Color color, uint8_t layer) {
    Impl& r = *impl_;
    // A ribbon needs two points to have a direction, so shorter or zero-width lines are dropped
    // silently.
    if (points.size() < 2 || width <= 0) return;
    r.lines.push_back({r.linePoints.size(), points.size(), width, color, layer});
    r.linePoints.insert(r.linePoints.end(), points.begin(), points.end());
}

void Renderer::drawDecal(const Decal& decal) {
    impl_->decals.push_back(decal);
}

void Renderer::drawBlobShadow(const glm::vec3& groundPoint, const glm::vec3& groundNormal, float radius,
                              float darkness) {
    Decal d;
    d.position = groundPoint;
    d.normal = groundNormal;
    // The decal's size is the full width, hence twice the radius.
    d.size = radius * 2.0f;
    d.color = Color(0.0f, 0.0f, 0.0f, darkness);
    d.lit = false;
    impl_->decals.push_back(d);
}

Canvas& Renderer::canvas() {
    return impl_->canvas;
}

void Renderer::endFrame() {
    Impl& r = *impl_;
    if (!r.hidden && r.keepUnchanged) r.frameHash = hashFrame(r);  // hidden windows draw every frame anyway
    r.frameDrawn = true;
    // Decided after the hash above, so that the comparison can use this frame's hash.
    r.frameKept = r.mayKeepShownFrame();
    if (r.frameKept) {
        r.stats = FrameStats{};
        r.stats.repainted = false;
        return;
    }
    // A repaint request is used up only by a frame that is really drawn.
    r.repaintWanted = false;
    r.drawSubmitted();
}

void Renderer::Impl::drawSubmitted() {
    Impl& r = *this;
    r.stats = FrameStats{};
    r.streams.restart();
    gl.Viewport(0, 0, r.frame.x, r.frame.y);
    const bool covered = std::any_of(r.cameras.begin(), r.cameras.end(), [](const CameraView& c) {
        const RectF v = c.paintedArea();
        return (c.clear == ClearMode::Sky || c.clear == ClearMode::SolidColor) && v.x <= 0 && v.y <= 0 &&
               v.x + v.w >= 1 && v.y + v.h >= 1;
    });
    if (!covered) {
        // Parts no camera paints (or a menu without cameras) are black, not last frame's.
        gl.Disable(GL_SCISSOR_TEST);
        // glClear obeys the write masks as well as the scissor, so masks left over from earlier
        // drawing would keep old contents in place.
        gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        gl.DepthMask(GL_TRUE);
        gl.StencilMask(0xFF);
        gl.ClearColor(0, 0, 0, 1);
        gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    std::vector<const CameraView*> order;
    for (const CameraView& c : r.cameras) order.push_back(&c);
    // A stable sort keeps cameras of equal depth in the order they were added; a higher depth
    // paints later, over the lower ones.
    std::stable_sort(order.begin(), order.end(),
                     [](const CameraView* a, const CameraView* b) { return a->depth < b->depth; });
    for (const CameraView* c : order) r.renderCamera(*c);
    r.drawCanvas();
    // readPixels can also come here for a kept frame. Clearing the flag makes the following
    // present() swap the new picture instead of returning early.
    r.frameKept = false;
}

void Renderer::present() {
    Impl& r = *impl_;
    if (r.hidden) {
        // Nothing to show, but the frame must be completed: with no swap the software
        // rasteriser never runs its queued commands and keeps every frame's (hundreds of
        // megabytes over a few thousand menu frames). The picture stays readable.
        gl.Finish();
        return;
    }
    if (r.frameKept) return;  // the window shows this very picture already
    SDL_GL_SwapWindow(r.window);
    // X11 submits the frame with the swap; SDL's offscreen driver swaps a buffer nobody
    // shows and submits nothing, so make sure every shown frame reaches the driver.
    gl.Flush();
    if (r.frameDrawn)
        r.noteShown();
    else
        r.shownHash.reset();  // a swap without a frame: what the window shows is unknown
    // Marks the drawn frame as used up, so another present() without an endFrame() in between
    // forgets the shown hash.
    r.frameDrawn = false;
}

void Renderer::finish() {
    gl.Finish();
}

ImageData Renderer::readPixels() {
    Impl& r = *impl_;
    ImageData img;
    if (!r.frameDrawn) ws::log("render: readPixels: no frame drawn since the last present()");
    if (r.frameKept) r.drawSubmitted();  // after a swap the back buffer holds no picture to read
    gl.Finish();
    img.width = r.frame.x;
    img.height = r.frame.y;
    std::vector<uint8_t> flipped(static_cast<size_t>(img.width) * img.height * 4);
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, img.width, img.height, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    img.pixels.resize(flipped.size());
    const size_t row = static_cast<size_t>(img.width) * 4;
    // OpenGL returns the bottom row first while the image starts at the top: with height 3, row 0
    // is copied from row 2.
    for (int y = 0; y < img.height; ++y)
        std::copy_n(flipped.begin() + static_cast<long>((img.height - 1 - y) * row), row,
                    img.pixels.begin() + static_cast<long>(y * row));
    // Blending leaves partial alpha in the frame; a screenshot is opaque.
    for (size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;
    return img;
}

bool Renderer::screenshot(const std::string& path) {
    return readPixels().writePng(path);
}

const FrameStats& Renderer::stats() const {
    return impl_->stats;
}
const Font* Renderer::font() const {
    return impl_->font.get();
}

}  // namespace ws::gfx
