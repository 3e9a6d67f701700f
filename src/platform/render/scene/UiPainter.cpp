#include "platform/render/scene/UiPainter.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace ws {

namespace {

constexpr float kPressedShade = 0.72f;   // a held button's face
constexpr float kPressedScale = 0.96f;   // and how much it sinks in
constexpr float kDisabledAlpha = 0.45f;  // a button that cannot be pressed now
// The keyboard focus ring: just outside the button, light enough to read on any face.
constexpr float kFocusGap = 6.f;
constexpr float kFocusWidth = 4.f;
constexpr float kFocusRadius = 14.f;
constexpr Vec4 kFocusColor{1.f, 0.97f, 0.82f, 0.95f};

gfx::Color faded(const Vec4& c, float alpha, float shade = 1.f) {
    return {c.r * shade, c.g * shade, c.b * shade, c.a * alpha};
}

gfx::TextAlign align(TextAlign a) {
    switch (a) {
        case TextAlign::Left:
            return gfx::TextAlign::Left;
        case TextAlign::Center:
            return gfx::TextAlign::Center;
        case TextAlign::Right:
            return gfx::TextAlign::Right;
    }
    return gfx::TextAlign::Center;
}

}  // namespace

void UiPainter::paint(const Scene& scene, gfx::Canvas& canvas) {
    drawn_ = 0;
    // Widgets are laid out on the game's canvas (Canvas::canvasSize()); the renderer's
    // canvas may differ in size when the window and the frame disagree.
    const Vec2 game = Canvas::canvasSize();
    Look look;
    look.pose.x = Vec2(canvas.size().x / game.x, 0.f);
    look.pose.y = Vec2(0.f, canvas.size().y / game.y);
    for (const Canvas* c : draw_order::canvases(scene)) paintObject(c->gameObject(), canvas, look);
    canvas.setTurn(0.f);
}

UiPainter::Placed UiPainter::place(const Look& look, const Vec2& min, const Vec2& max) {
    Placed p;
    p.scale = look.pose.scale();
    const Vec2 centre = look.pose.apply((min + max) * 0.5f);
    const Vec2 size = (max - min) * p.scale;
    p.box = {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
    if (look.pose.turned()) p.turn = look.pose.turnDegrees();
    return p;
}

void UiPainter::turnFor(gfx::Canvas& canvas, const Placed& p) {
    canvas.setTurn(p.turn, {p.box.x + p.box.w * 0.5f, p.box.y + p.box.h * 0.5f});
}

void UiPainter::paintObject(const GameObject& o, gfx::Canvas& canvas, Look look) {
    if (!o.activeInHierarchy()) return;
    // The object's transform carries its whole subtree; a transparent one shows nothing.
    look.alpha *= ui_pose::ownAlpha(o);
    if (look.alpha <= 0.f) return;
    look.pose = look.pose * ui_pose::own(o);
    const Look outer = look;
    const Button* focused = nullptr;
    if (const Button* b = o.getComponent<Button>(); b != nullptr && b->isActiveAndEnabled()) {
        if (b->focused()) focused = b;
        if (!b->interactable) {
            look.alpha *= kDisabledAlpha;
        } else if (b->pressed()) {
            look.darken *= kPressedShade;
            // Shrink the button's subtree about its centre (inner scale first, then ours).
            look.pose = look.pose * UiPose::about(b->rect().center(), Vec2(0.f), Vec2(kPressedScale), 0.f);
        }
    }
    for (const auto& c : o.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (const auto* img = dynamic_cast<const Image*>(c.get()))
            image(*img, canvas, look);
        else if (const auto* s = dynamic_cast<const Slider*>(c.get()))
            slider(*s, canvas, look);
    }
    for (const auto& c : o.components())
        if (const auto* t = dynamic_cast<const Text*>(c.get()); t != nullptr && t->isActiveAndEnabled())
            text(*t, canvas, look);
    // A scroll view's content shows only through its viewport: rows moved out are cut off.
    const ScrollView* list = o.getComponent<ScrollView>();
    const bool clips = list != nullptr && list->isActiveAndEnabled();
    if (clips) {
        // Clips are upright: a turned list clips to its bounds.
        const Rect r = bounds(look.pose, list->rect());
        canvas.pushClip({r.min.x, r.min.y, r.size().x, r.size().y});
    }
    for (const Transform* child : o.transform().children()) paintObject(child->gameObject(), canvas, look);
    if (clips) canvas.popClip();
    if (focused != nullptr) focusRing(*focused, canvas, outer);
}

void UiPainter::focusRing(const Button& b, gfx::Canvas& canvas, const Look& look) {
    const Rect r = b.rect();
    // Drawn around the face as shown: it follows a moved, scaled or turned button.
    Placed p = place(look, r.min, r.max);
    const float s = std::min(p.scale.x, p.scale.y);
    if (p.box.w <= 0.f || p.box.h <= 0.f || s <= 0.f) return;
    p.box = {p.box.x - kFocusGap * s, p.box.y - kFocusGap * s, p.box.w + kFocusGap * 2.f * s,
             p.box.h + kFocusGap * 2.f * s};
    ++drawn_;
    turnFor(canvas, p);
    canvas.roundedRect(p.box, std::min(kFocusRadius * s, std::min(p.box.w, p.box.h) * 0.5f),
                       faded(kFocusColor, look.alpha), kFocusWidth * s);
    canvas.setTurn(0.f);
}

void UiPainter::image(const Image& img, gfx::Canvas& canvas, const Look& look) {
    const Rect r = img.rect();
    const Placed p = place(look, r.min, r.max);
    const gfx::Color color = faded(img.color, look.alpha, look.darken);
    if (p.box.w <= 0.f || p.box.h <= 0.f || color.a <= 0.f) return;
    ++drawn_;
    turnFor(canvas, p);
    imageShape(img, canvas, p, color);
    canvas.setTurn(0.f);
}

void UiPainter::imageShape(const Image& img, gfx::Canvas& canvas, const Placed& p, const gfx::Color& color) {
    const gfx::RectF& box = p.box;
    gfx::ImageFill fill;
    fill.amount = std::clamp(img.fillAmount, 0.f, 1.f);
    switch (img.fillMethod) {
        case FillMethod::None:
            break;
        case FillMethod::Horizontal:
            fill.method = gfx::FillMethod::Horizontal;
            fill.origin = gfx::FillOrigin::Left;
            break;
        case FillMethod::Vertical:
            fill.method = gfx::FillMethod::Vertical;
            fill.origin = gfx::FillOrigin::Bottom;
            break;
        case FillMethod::Radial:
            fill.method = gfx::FillMethod::Radial360;
            fill.origin = gfx::FillOrigin::Top;
            break;
    }
    if (!img.sprite.empty()) {
        if (sprites_.draw(img.sprite, canvas, box, color, fill)) return;
        if (unknownSprites_.insert(img.sprite).second)
            log("ui: no picture called \"", img.sprite, "\"; drawing a plain rectangle");
    }
    const float radius = std::min(img.cornerRadius * std::min(p.scale.x, p.scale.y), std::min(box.w, box.h) * 0.5f);
    if (fill.method == gfx::FillMethod::Radial360) {
        // A round image fills like a clock face; a square one as a square pie.
        const bool round = radius >= std::min(box.w, box.h) * 0.5f - 0.5f;
        canvas.image(box, round ? sprites_.disc() : gfx::TextureId{}, color, fill);
        return;
    }
    const bool partial = fill.method != gfx::FillMethod::None && fill.amount < 1.f;
    if (partial && fill.amount <= 0.f) return;
    if (radius <= 0.f) {
        canvas.image(box, {}, color, fill);
        return;
    }
    if (partial) {
        // A rounded bar filling up: the whole rounded shape, clipped to the filled part.
        gfx::RectF shown = box;
        if (fill.method == gfx::FillMethod::Horizontal) {
            shown.w *= fill.amount;
        } else {
            shown.h *= fill.amount;
            shown.y = box.y + box.h - shown.h;
        }
        if (p.turn != 0.f) {
            // Clips do not turn: a turned bar draws its filled part as a shape of its own.
            canvas.roundedRect(shown, radius, color);
            return;
        }
        canvas.pushClip(shown);
        canvas.roundedRect(box, radius, color);
        canvas.popClip();
        return;
    }
    canvas.roundedRect(box, radius, color);
}

void UiPainter::slider(const Slider& s, gfx::Canvas& canvas, const Look& look) {
    const Rect r = s.rect();
    const Placed p = place(look, r.min, r.max);
    if (p.box.w <= 0.f || p.box.h <= 0.f) return;
    ++drawn_;
    turnFor(canvas, p);
    sliderShape(s, canvas, p, look);
    canvas.setTurn(0.f);
}

void UiPainter::sliderShape(const Slider& s, gfx::Canvas& canvas, const Placed& p, const Look& look) {
    const gfx::RectF& box = p.box;
    const float radius = std::min(box.w, box.h) * 0.5f;
    canvas.roundedRect(box, radius, faded(s.backColor, look.alpha, look.darken));
    const float v = std::clamp(s.normalizedValue(), 0.f, 1.f);
    if (v <= 0.f) return;
    // A tall slider fills from the bottom, a wide one from the left.
    const float inset = std::min(radius * 0.25f, 3.f);
    gfx::RectF inner{box.x + inset, box.y + inset, box.w - inset * 2.f, box.h - inset * 2.f};
    gfx::RectF shown = inner;
    if (box.h > box.w) {
        shown.h = inner.h * v;
        shown.y = inner.y + inner.h - shown.h;
    } else {
        shown.w = inner.w * v;
    }
    if (p.turn != 0.f) {
        // Clips do not turn: a turned slider draws its filled part as a shape of its own.
        canvas.roundedRect(shown, std::max(radius - inset, 0.f), faded(s.fillColor, look.alpha, look.darken));
        return;
    }
    canvas.pushClip(shown);
    canvas.roundedRect(inner, std::max(radius - inset, 0.f), faded(s.fillColor, look.alpha, look.darken));
    canvas.popClip();
}

void UiPainter::text(const Text& t, gfx::Canvas& canvas, const Look& look) {
    if (t.text.empty()) return;
    const Rect r = t.rect();
    const Placed p = place(look, r.min, r.max);
    if (p.scale.x <= 0.f || p.scale.y <= 0.f) return;
    ++drawn_;
    gfx::TextStyle style;
    const float scale = p.scale.y;
    style.size = t.fontSize * scale;
    style.color = faded(t.color, look.alpha);
    style.align = align(t.align);
    style.valign = gfx::TextVAlign::Middle;
    style.wrap = t.wrap;
    style.bold = t.bold;
    if (t.shadow) {
        style.shadowOffset = Vec2(std::max(t.fontSize * 0.06f, 1.5f) * scale);
        style.shadowColor = {0.f, 0.f, 0.f, 0.55f * style.color.a};
    }
    turnFor(canvas, p);
    canvas.text(p.box, t.text, style);
    canvas.setTurn(0.f);
}

}  // namespace ws
