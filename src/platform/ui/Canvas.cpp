/*
 * Converts between window pixels and canvas units through one screen size shared by every canvas.
 */
#include "platform/ui/Canvas.h"

namespace ws {
namespace {
Vec2 g_screen{Canvas::referenceWidth, Canvas::referenceHeight};
}

void Canvas::setScreenSize(int width, int height) {
    // Zero or negative sizes are ignored, keeping the divisions by scale() valid.
    if (width > 0 && height > 0) g_screen = Vec2(float(width), float(height));
}
Vec2 Canvas::screenSize() {
    return g_screen;
}
// Pixels per canvas unit, from height alone: 1080 / 720 = 1.5.
float Canvas::scale() {
    return g_screen.y / referenceHeight;
}
Vec2 Canvas::canvasSize() {
    return {g_screen.x / scale(), referenceHeight};
}
Vec2 Canvas::screenToCanvas(const Vec2& pixels) {
    return pixels / scale();
}

}  // namespace ws
