#pragma once
#include "platform/ui/Pointer.h"
#include "platform/ui/Widget.h"

namespace ws {

class GameObject;
class Scene;

/// A viewport onto a list taller than itself (a long level list). Its child widgets are
/// laid out as usual against the viewport's rectangle and then moved up by `scroll()`
/// canvas units; only what lies inside the viewport is drawn and can be pressed.
///
/// The content is the union of the direct children's rectangles: scrolling runs from 0
/// (the content's top at the viewport's top) to where the content's bottom meets the
/// viewport's bottom, and stays 0 when everything fits.
///
/// The viewport is a click target itself, so a drag that starts between two rows still
/// moves the list; the input system does the dragging, the wheel and the keys.
class ScrollView : public Widget, public PointerHandler {
    WS_COMPONENT(ScrollView)
  public:
    ScrollView() { raycastTarget = true; }
    /// Canvas units one wheel notch moves the content.
    float wheelStep = 60.f;

    float scroll() const { return scroll_; }
    /// Sets the position, clamped to the content.
    void setScroll(float value);
    void scrollBy(float delta) { setScroll(scroll_ + delta); }
    /// The furthest the content can move (0 when it fits).
    float maxScroll() const;
    /// Whole pages, a page being most of the viewport (a row stays in sight).
    void scrollPages(float pages);
    /// Brings the content's top into the viewport (false) or its bottom (true).
    void scrollToEnd(bool bottom) { setScroll(bottom ? maxScroll() : 0.f); }

    /// The nearest scroll view at or above `o`, or null.
    static ScrollView* enclosing(GameObject* o);
    /// The part of `r` (a widget of `o`, as shown) not cut away by the scroll views above `o`.
    /// Empty (max <= min) when it lies wholly outside one of them.
    static Rect visiblePart(const GameObject& o, Rect r);
    /// True when `p` lies outside a scroll view above `o` as shown (a press there misses `o`).
    static bool clipsAway(const GameObject& o, const Vec2& p);
    /// The scroll view under `canvasPos` for the wheel and the keys: the top-most drawn
    /// one there, else the top-most drawn one of the screen (a keyboard player's pointer
    /// may rest anywhere). Null when none is shown.
    static ScrollView* forKeysAt(Scene& scene, const Vec2& canvasPos);

  private:
    float scroll_ = 0.f;
};

}  // namespace ws
