#pragma once
#include <string>

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

/// Small builders for the menus' widgets, so every screen shares one look: dusk
/// backdrops, dark rounded cards, and chunky raised buttons whose face sits on a darker
/// rim (the renderer sinks and darkens a button while it is held).
namespace uikit {

inline const ws::Vec4 kPanel{0.05f, 0.07f, 0.06f, 0.86f};
inline const ws::Vec4 kAccent{0.93f, 0.62f, 0.13f, 1.f};
inline const ws::Vec4 kButton{0.16f, 0.32f, 0.18f, 0.95f};
inline const ws::Vec4 kWhite{1.f, 1.f, 1.f, 1.f};
/// The call to action (PLAY) and the destructive choice (quit).
inline const ws::Vec4 kPrimary{0.96f, 0.58f, 0.12f, 1.f};
inline const ws::Vec4 kDanger{0.78f, 0.2f, 0.14f, 1.f};
/// Secondary text on cards.
inline const ws::Vec4 kMuted{0.8f, 0.84f, 0.78f, 1.f};

/// How far (canvas units) a button's face stands above its rim.
inline constexpr float kButtonDepth = 7.f;

/// A canvas object filling the screen.
ws::GameObject& canvas(ws::Scene& scene, const std::string& name = "Canvas");
/// A full-screen (or inset) coloured panel.
ws::GameObject& panel(ws::Scene& scene, ws::GameObject& parent, const std::string& name, const ws::Vec4& color,
                      float margin = 0.f);
ws::GameObject& text(ws::Scene& scene, ws::GameObject& parent, const std::string& name, const std::string& label,
                     const ws::Vec2& anchor, const ws::Vec2& position, const ws::Vec2& size, float fontSize);
/// A coloured image (a picture once its sprite is set), its corners rounded by `radius`;
/// placed by the caller.
ws::Image& image(ws::Scene& scene, ws::GameObject& parent, const std::string& name, const ws::Vec4& color,
                 float radius = 0.f);
/// A text label in `color`.
ws::Text& label(ws::Scene& scene, ws::GameObject& parent, const std::string& name, const std::string& words,
                const ws::Vec2& anchor, const ws::Vec2& position, const ws::Vec2& size, float fontSize,
                const ws::Vec4& color = kWhite);
/// A labelled raised button calling `op` on `target` when clicked, in `color` (the
/// default green, kPrimary, kDanger...). Its children are "<name> Face" and "<name> Label".
ws::GameObject& button(ws::Scene& scene, ws::GameObject& parent, const std::string& name, const std::string& label,
                       const ws::Vec2& anchor, const ws::Vec2& position, const ws::Vec2& size, ws::GameObject& target,
                       const std::string& op, const ws::Vec4& color = kButton);
/// The menus' full-screen backdrop: a dusk over wooded hills, darkened at the edges.
ws::GameObject& backdrop(ws::Scene& scene, ws::GameObject& parent, const std::string& name = "Background");
/// A dark rounded card with a thin light rim, `size` canvas units centred `position`
/// away from `anchor` of the parent; the returned card holds the content.
ws::GameObject& card(ws::Scene& scene, ws::GameObject& parent, const std::string& name, const ws::Vec2& anchor,
                     const ws::Vec2& position, const ws::Vec2& size);

}  // namespace uikit
