#include "weapon/controls/FPSTouchArea.h"

void FPSTouchArea::place(int width, int height) {
    const float x = ButtonArea.x, y = ButtonArea.y, w = ButtonArea.width, h = ButtonArea.height;
    const float W = float(width), H = float(height);
    const float halfW = float(width / 2), halfH = float(height / 2);
    float cx = x, cy = y;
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
