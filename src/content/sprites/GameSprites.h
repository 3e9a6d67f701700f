#pragma once
#include "platform/render/scene/SpriteLibrary.h"

/// The pictures the game's screens name, handed to the renderer by the game's set-up:
/// - drawn: "crosshair", "crosshair_dot", "scope_reticle" (black mask with a round view
///   and crosshairs), "scope_tint" (the lens's tinted disc);
/// - painted: "disc", "ring", "glow", "vignette", "scope_mask", "menu_backdrop" (a dusk
///   landscape), "env_forest", "env_snow", "env_desert" (the hunting grounds), "padlock",
///   "coin";
/// - the mode screen's: painted "mode_hunting", "mode_survival", "mode_rampage"; drawn
///   "glow_rim".
class GameSprites {
  public:
    /// Every sprite; made on the first call, then shared (pictures are painted only when
    /// a renderer first draws them).
    static const ws::SpriteLibrary& library();
};
