#include "content/UiKit.h"

namespace uikit {

ws::GameObject& canvas(ws::Scene& scene, const std::string& name) {
    ws::GameObject& o = scene.createObject(name);
    o.addComponent<ws::Canvas>();
    o.setLayer(5);
    return o;
}

ws::GameObject& panel(ws::Scene& scene, ws::GameObject& parent, const std::string& name, const ws::Vec4& color,
                      float margin) {
    ws::GameObject& o = scene.createObject(name, &parent);
    auto& img = o.addComponent<ws::Image>();
    img.stretch(margin);
    img.color = color;
    img.cornerRadius = margin > 0.f ? 18.f : 0.f;
    return o;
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
                       const std::string& op) {
    ws::GameObject& o = scene.createObject(name, &parent);
    auto& img = o.addComponent<ws::Image>();
    img.place(anchor, position, size);
    img.color = kButton;
    img.cornerRadius = 14.f;
    auto& b = o.addComponent<ws::Button>();
    b.place(anchor, position, size);
    b.bind(target, op);
    ws::GameObject& caption = scene.createObject(name + " Label", &o);
    auto& t = caption.addComponent<ws::Text>();
    t.stretch();
    t.text = label;
    t.fontSize = size.y * 0.42f;
    t.bold = true;
    return o;
}

}  // namespace uikit
