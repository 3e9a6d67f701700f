#pragma once
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/input/ScreenRect.h"
#include "platform/ui/Image.h"

/// Where a touch area sits on the screen.
enum class TouchAnchor { Top = 0, Middle, Bottom, TopLeft, TopRight, MiddleLeft, MiddleRight, BottomLeft, BottomRight };

/// One on-screen area of the mobile first-person controls (move, aim, shoot, zoom, jump):
/// its placement, its pictures, and the finger it follows. Screen pixels, y down.
struct FPSTouchArea {
    /// Anchor of the area on the screen.
    TouchAnchor Position = TouchAnchor::Top;
    /// The button rectangle (x, y offset from the anchor corner; width, height).
    ws::ScreenRect ButtonArea;
    /// The screen rectangle the area answers to (from place()).
    ws::ScreenRect screenArea;
    /// Picture names of the background and of the button (empty: the widget's own shape).
    std::string background, button;
    /// The widgets that draw them (children of a canvas-filling widget; may be empty): the
    /// background fills the area, the button of `buttonSize` pixels rests at its centre and
    /// follows the finger while the area is pressed. An area not placed draws nothing.
    ws::Ref<ws::Image> backgroundImage, buttonImage;
    float buttonSize = 0.f;
    /// The button shows only while a finger is on the area (a look area's touch mark).
    bool buttonOnlyWhilePressed = false;
    /// Where the finger holding the area is (pixels), while it is pressed.
    ws::Vec2 finger{0.f};
    bool pressed = false;
    /// Drag reference point and current point (aim area).
    ws::Vec2 reference{0.f}, current{0.f};
    /// The button's rest position: the centre of the screen rectangle.
    ws::Vec2 rest{0.f};

    /// Places the area on a screen of `width` × `height` pixels.
    void place(int width, int height);
    bool contains(const ws::Vec2& p) const { return screenArea.contains(p); }
    /// Puts the widgets where the area and its button are now (pictures, place, shown).
    void draw() const;
};
