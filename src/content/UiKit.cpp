/*
 * Builds menu widgets as small trees of scene objects, with image and text as the base that the
 * panel, button, backdrop, card and label builders stand on. Each builder creates its object under
 * the given parent, sets its look and returns either the object or its component for further
 * changes. Nothing is kept between calls; the scene holds the result. Anchors run from 0 to 1
 * across the parent with y growing downwards, which is why a negative offsetMax.y lifts a lower
 * edge.
 */
#include "content/UiKit.h"

namespace uikit {

namespace {
// Alpha is left alone, so a see-through button gets an equally see-through rim.
ws::Vec4 shade(const ws::Vec4& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}
}  // namespace

ws::GameObject& canvas(ws::Scene& scene, const std::string& name) {
    ws::GameObject& o = scene.createObject(name);
    o.addComponent<ws::Canvas>();
    o.setLayer(5);
    return o;
}

ws::GameObject& panel(ws::Scene& scene, ws::GameObject& parent, const std::string& name, const ws::Vec4& color,
                      float margin) {
    // Corners are rounded only on an inset panel; one without a margin fills its parent and needs
    // square corners to cover it.
    ws::Image& img = image(scene, parent, name, color, margin > 0.f ? 18.f : 0.f);
    img.stretch(margin);
    return img.gameObject();
}

ws::GameObject& text(ws::Scene& scene, ws::GameObject& parent, const std::string& name, const std::string& label,
                     const ws::Vec2& anchor, const ws::Vec2& position, const ws::Vec2& size, float fontSize) {
    ws::GameObject& o = scene.createObject(name, &parent);
    auto& t = o.addComponent<ws::Text>();
    t.place(anchor, position, size);
    t.text = label;
    t.fontSize = fontSize;
    return o;
}

ws::GameObject& button(ws::Scene& scene, ws::GameObject& parent, const std::string& name, const std::string& label,
                       const ws::Vec2& anchor, const ws::Vec2& position, const ws::Vec2& size, ws::GameObject& target,
                       const std::string& op, const ws::Vec4& color) {
    // Grows with the height up to a cap: a button 40 high gets 12, one 60 high gets 16 instead of
    // 18.
    const float radius = std::min(16.f, size.y * 0.3f);
    // The object's own image is the rim; the face stands on it, the label on the face.
    ws::Image& rim = image(scene, parent, name, shade(color, 0.5f), radius);
    rim.place(anchor, position, size);
    ws::GameObject& o = rim.gameObject();
    auto& b = o.addComponent<ws::Button>();
    // The press area is the whole rim, including the strip below the face.
    b.place(anchor, position, size);
    b.bind(target, op);

    ws::Image& face = image(scene, o, name + " Face", color, radius);
    face.stretch();
    // Lifts the face's lower edge, so a strip of the darker rim shows beneath it as the button's
    // side.
    face.offsetMax.y = -kButtonDepth;
    // A soft sheen on the upper half of the face: the glossy look of a pressable key.
    ws::Image& sheen = image(scene, face.gameObject(), name + " Sheen", {1.f, 1.f, 1.f, 0.09f}, radius * 0.7f);
    sheen.anchorMin = {0.f, 0.f};
    sheen.anchorMax = {1.f, 0.48f};
    sheen.offsetMin = {5.f, 4.f};
    sheen.offsetMax = {-5.f, 0.f};

    ws::GameObject& caption = scene.createObject(name + " Label", &o);
    auto& t = caption.addComponent<ws::Text>();
    t.stretch();
    // The label hangs on the rim object, not on the face, so it needs the same lift to stay
    // centred on the face.
    t.offsetMax.y = -kButtonDepth;
    t.text = label;
    t.fontSize = std::min(size.y * 0.42f, 40.f);
    t.bold = true;
    return o;
}

ws::GameObject& backdrop(ws::Scene& scene, ws::GameObject& parent, const std::string& name) {
    // White leaves the picture's own colours untinted.
    ws::Image& picture = image(scene, parent, name, kWhite, 0.f);
    picture.stretch();
    picture.sprite = "menu_backdrop";
    ws::Image& edges = image(scene, picture.gameObject(), name + " Vignette", {1.f, 1.f, 1.f, 1.f}, 0.f);
    edges.stretch();
    edges.sprite = "vignette";
    return picture.gameObject();
}

ws::GameObject& card(ws::Scene& scene, ws::GameObject& parent, const std::string& name, const ws::Vec2& anchor,
                     const ws::Vec2& position, const ws::Vec2& size) {
    // A thin light rim around a dark body.
    ws::Image& rim = image(scene, parent, name, {1.f, 1.f, 1.f, 0.16f}, 24.f);
    rim.place(anchor, position, size);
    // The body is inset by 3, and its radius is 3 less than the rim's 24, which keeps the rim
    // equally thin around the corners.
    ws::Image& body = image(scene, rim.gameObject(), name + " Body", {0.05f, 0.07f, 0.06f, 0.9f}, 21.f);
    body.stretch(3.f);
    return rim.gameObject();
}

ws::Image& image(ws::Scene& scene, ws::GameObject& parent, const std::string& name, const ws::Vec4& color,
                 float radius) {
    auto& img = scene.createObject(name, &parent).addComponent<ws::Image>();
    img.color = color;
    img.cornerRadius = radius;
    return img;
}

ws::Text& label(ws::Scene& scene, ws::GameObject& parent, const std::string& name, const std::string& words,
                const ws::Vec2& anchor, const ws::Vec2& position, const ws::Vec2& size, float fontSize,
                const ws::Vec4& color) {
    // The component is present because text has just added it.
    auto& t = *text(scene, parent, name, words, anchor, position, size, fontSize).getComponent<ws::Text>();
    t.color = color;
    return t;
}

}  // namespace uikit
