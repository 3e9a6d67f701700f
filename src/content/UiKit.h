#pragma once
#include <string>

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

/// Small builders for the menus' widgets, so every screen shares one look.
namespace uikit {

inline const ws::Vec4 kPanel{0.05f, 0.07f, 0.06f, 0.86f};
inline const ws::Vec4 kAccent{0.93f, 0.62f, 0.13f, 1.f};
inline const ws::Vec4 kButton{0.16f, 0.32f, 0.18f, 0.95f};
inline const ws::Vec4 kWhite{1.f, 1.f, 1.f, 1.f};

/// A canvas object filling the screen.
ws::GameObject& canvas(ws::Scene& scene, const std::string& name = "Canvas");
/// A full-screen (or inset) coloured panel.
ws::GameObject& panel(ws::Scene& scene, ws::GameObject& parent, const std::string& name, const ws::Vec4& color,
                      float margin = 0.f);
ws::GameObject& text(ws::Scene& scene, ws::GameObject& parent, const std::string& name, const std::string& label,
                     const ws::Vec2& anchor, const ws::Vec2& position, const ws::Vec2& size, float fontSize);
/// A labelled button calling `op` on `target` when clicked.
ws::GameObject& button(ws::Scene& scene, ws::GameObject& parent, const std::string& name, const std::string& label,
                       const ws::Vec2& anchor, const ws::Vec2& position, const ws::Vec2& size, ws::GameObject& target,
                       const std::string& op);

}  // namespace uikit
