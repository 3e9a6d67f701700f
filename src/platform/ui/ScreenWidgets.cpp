/*
 * Reports the buttons and texts now in sight by walking the objects in draw order. Each
 * candidate's shown rectangle is first cut by the scroll views above it, then tested against the
 * canvas, and what remains is the rectangle reported. Both lists are snapshots, built afresh on
 * each call.
 */
#include "platform/ui/ScreenWidgets.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvents.h"

namespace ws::screen_widgets {
namespace {

// The first two tests reject the empty or inverted rectangle that visiblePart() gives for a widget
// scrolled out of sight. Comparisons are strict, so touching an edge is not enough: on a canvas
// 1280 wide, a rectangle starting at x = 1270 counts and one starting at 1280 does not.
bool onScreen(const Rect& r) {
    const Vec2 size = Canvas::canvasSize();
    return r.max.x > r.min.x && r.max.y > r.min.y && r.max.x > 0.f && r.max.y > 0.f && r.min.x < size.x &&
           r.min.y < size.y;
}

/// Objects in draw order, the same walk the painter and the pointer take.
template <class Fn>
void walk(Scene& scene, Fn fn) {
    for (GameObject* o : draw_order::objects(scene)) fn(*o);
}

/// The captions of a button: its own texts and those of its children that are no
/// button themselves.
void collectLabel(const GameObject& o, std::string& out, bool top) {
    if (!o.activeInHierarchy()) return;
    // `top` lets the starting button through; a nested button is skipped with its whole subtree,
    // because its captions belong to its own entry.
    if (!top && o.getComponent<Button>() != nullptr) return;
    for (const auto& c : o.components())
        if (const auto* t = dynamic_cast<const Text*>(c.get()); t && t->isActiveAndEnabled()) {
            const std::string plain = t->plainText();
            if (plain.empty()) continue;
            if (!out.empty()) out += ' ';
            out += plain;
        }
    for (const Transform* k : o.transform().children()) collectLabel(k->gameObject(), out, false);
}

}  // namespace

std::vector<ScreenButton> buttons(Scene& scene) {
    std::vector<ScreenButton> out;
    walk(scene, [&](GameObject& o) {
        const Button* b = o.getComponent<Button>();
        if (b == nullptr || !b->isActiveAndEnabled()) return;
        // Only the part a scroll view leaves in sight counts: a row scrolled away is not shown.
        const Rect r = ScrollView::visiblePart(o, b->shownRect());
        if (!onScreen(r) || b->shownAlpha() <= 0.f) return;
        ScreenButton sb;
        sb.object = Ref<GameObject>(&o);
        sb.name = o.name();
        collectLabel(o, sb.label, true);
        sb.rect = r;
        sb.interactable = b->interactable;
        // Tested at the centre of the part in sight, since the full button's centre may be
        // scrolled away.
        sb.covered = UiEvents::handlerAt(scene, r.center()) != &o;
        out.push_back(std::move(sb));
    });
    return out;
}

std::vector<ScreenText> texts(Scene& scene) {
    std::vector<ScreenText> out;
    walk(scene, [&](GameObject& o) {
        // Goes through the components one by one, so an object carrying several texts gives an
        // entry for each.
        for (const auto& c : o.components()) {
            const auto* t = dynamic_cast<const Text*>(c.get());
            if (t == nullptr || !t->isActiveAndEnabled() || t->color.a <= 0.f || t->shownAlpha() <= 0.f) continue;
            const Rect r = ScrollView::visiblePart(o, t->shownRect());
            std::string plain = t->plainText();
            if (plain.empty() || !onScreen(r)) continue;
            out.push_back({Ref<GameObject>(&o), std::move(plain), r});
        }
    });
    return out;
}

// Inverse of Canvas::screenToCanvas().
Vec2 toScreen(const Vec2& canvasPos) {
    return canvasPos * Canvas::scale();
}

}  // namespace ws::screen_widgets
