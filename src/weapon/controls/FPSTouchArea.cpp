/*
 * Turns an anchored rectangle into screen pixels and lays the background and button widgets over
 * it. place() has to run before draw(), and again when the screen size changes, because drawing
 * and hit testing both use the screenArea it computes. An area without width or height counts as
 * unplaced and hides its widgets.
 */
#include "weapon/controls/FPSTouchArea.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

void FPSTouchArea::place(int width, int height) {
    const float x = ButtonArea.x, y = ButtonArea.y, w = ButtonArea.width, h = ButtonArea.height;
    const float W = float(width), H = float(height);
    // Integer halves keep the screen's middle on a whole pixel: a width of 1281 gives 640.
    const float halfW = float(width / 2), halfH = float(height / 2);
    float cx = x, cy = y;
    // The x and y offsets are added unchanged for every anchor, so moving inwards from the right
    // or bottom edge takes a negative one: with W 1280, w 200 and x -20, TopRight starts at 1060.
    switch (Position) {
        case TouchAnchor::Top:
            cx = x + halfW - w / 2.f;
            cy = y;
            break;
        case TouchAnchor::Middle:
            cx = x + halfW - w / 2.f;
            cy = y + halfH - h / 2.f;
            break;
        case TouchAnchor::Bottom:
            cx = x + halfW - w / 2.f;
            cy = y + H - h;
            break;
        case TouchAnchor::TopLeft:
            cx = x;
            cy = y;
            break;
        case TouchAnchor::TopRight:
            cx = x + W - w;
            cy = y;
            break;
        case TouchAnchor::MiddleLeft:
            cx = x;
            cy = y + halfH - h / 2.f;
            break;
        case TouchAnchor::MiddleRight:
            cx = x + W - w;
            cy = y + halfH - h / 2.f;
            break;
        case TouchAnchor::BottomLeft:
            cx = x;
            cy = y + H - h;
            break;
        case TouchAnchor::BottomRight:
            cx = x + W - w;
            cy = y + H - h;
            break;
    }
    screenArea = {cx, cy, w, h};
    rest = screenArea.centre();
}

namespace {
/// Places `img` over the pixel rectangle (x, y, w, h), in the canvas units of its parent.
void cover(ws::Image& img, const ws::Vec2& topLeft, const ws::Vec2& size) {
    const ws::Vec2 min = ws::Canvas::screenToCanvas(topLeft), max = ws::Canvas::screenToCanvas(topLeft + size);
    // With both anchors on the same point, the two offsets alone fix position and size, and the
    // image does not stretch with its parent.
    img.anchorMin = img.anchorMax = {0.f, 0.f};
    img.offsetMin = min;
    img.offsetMax = max;
}
}  // namespace

void FPSTouchArea::draw() const {
    const bool placed = screenArea.width > 0.f && screenArea.height > 0.f;
    if (ws::Image* back = backgroundImage.get()) {
        back->sprite = background;
        back->gameObject().setActive(placed);
        cover(*back, {screenArea.x, screenArea.y}, {screenArea.width, screenArea.height});
    }
    if (ws::Image* knob = buttonImage.get()) {
        knob->sprite = button;
        const bool shown = placed && (pressed || !buttonOnlyWhilePressed);
        knob->gameObject().setActive(shown);
        // The button follows the finger but stays over the area.
        ws::Vec2 at = pressed ? finger : rest;
        // The clamp holds the button's centre, not its edges: with an area from 100 to 300 and a
        // finger at 350, the centre stops at 300 and a button 80 wide reaches 340.
        at.x = std::clamp(at.x, screenArea.x, screenArea.x + screenArea.width);
        at.y = std::clamp(at.y, screenArea.y, screenArea.y + screenArea.height);
        const ws::Vec2 size(buttonSize);
        cover(*knob, at - size * 0.5f, size);
    }
}
