#include "content/ScopeViewClip.h"

#include <algorithm>

#include "content/sprites/SpriteDrawings.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace {
const ws::Vec4 kWholeViewport{0.f, 0.f, 1.f, 1.f};
}

void ScopeViewClip::lateUpdate() {
    ws::Camera* camera = view.get();
    if (camera == nullptr) return;
    const ws::Image* o = overlay.get();
    if (o == nullptr || !o->isActiveAndEnabled()) {
        camera->drawArea = kWholeViewport;
        return;
    }
    const ws::Rect r = o->shownRect();
    const ws::Vec2 canvas = ws::Canvas::canvasSize();
    const float radius = std::min(r.size().x, r.size().y) * sprites::kScopeLensRadius;
    const ws::Vec2 centre = (r.min + r.max) * 0.5f;
    // A pixel of margin all round, so rounding never leaves a seam at the lens's rim.
    const float margin = 1.f / std::max(ws::Canvas::scale(), 1e-3f);
    const float left = std::clamp((centre.x - radius - margin) / canvas.x, 0.f, 1.f);
    const float right = std::clamp((centre.x + radius + margin) / canvas.x, 0.f, 1.f);
    const float top = std::clamp((centre.y - radius - margin) / canvas.y, 0.f, 1.f);
    const float bottom = std::clamp((centre.y + radius + margin) / canvas.y, 0.f, 1.f);
    // The camera counts from the bottom-left, the canvas from the top-left.
    camera->drawArea = {left, 1.f - bottom, right - left, bottom - top};
}

void ScopeViewClip::onDisable() {
    if (ws::Camera* camera = view.get()) camera->drawArea = kWholeViewport;
}
