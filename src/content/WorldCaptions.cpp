/*
 * Turns each caption's world point into canvas units every lateUpdate, flipping y because the
 * viewport counts upwards and the canvas downwards.
 */
#include "content/WorldCaptions.h"

#include "platform/graphics/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

void WorldCaptions::lateUpdate() {
    if (camera == nullptr) return;
    const ws::Vec2 canvas = ws::Canvas::canvasSize();
    for (const Caption& c : captions) {
        const ws::Vec3 v = camera->worldToViewportPoint(c.at);
        c.text->place({0.f, 0.f}, {v.x * canvas.x, (1.f - v.y) * canvas.y}, size);
    }
}
