#pragma once
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"

namespace ws {

/// Root of a screen-space user interface. Canvas units are scaled from a reference
/// resolution so the layout keeps its proportions: the canvas is always
/// referenceHeight units tall, and as wide as the screen's aspect makes it.
class Canvas : public Component {
    WS_COMPONENT(Canvas)
  public:
    /// Draw order between canvases (higher on top, and reached first by a press).
    int sortOrder = 0;
    /// Its buttons take the menu keys (Tab, arrows, Enter, Space, Escape). A play screen
    /// whose game reads those keys turns this off so they stay the game's.
    bool keyNavigation = true;

    static constexpr float referenceWidth = 1280.f;
    static constexpr float referenceHeight = 720.f;

    /// Size of the screen in pixels (set by the window; 1280 x 720 headless).
    static void setScreenSize(int width, int height);
    static Vec2 screenSize();
    /// Canvas units per screen pixel and back.
    static float scale();
    static Vec2 canvasSize();
    static Vec2 screenToCanvas(const Vec2& pixels);

    /// Files it in the scene's registry, which the systems read every frame.
    void enlist(ComponentRegistry& registry) override { registry.add(*this); }
};

}  // namespace ws
