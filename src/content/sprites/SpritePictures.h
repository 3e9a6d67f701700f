#pragma once

#include "platform/render/ImageData.h"

/// The game's painted pictures. Deterministic: the same pixels on every run.
namespace sprites {

/// The view through a rifle scope: clear inside the circle, black beyond it.
ws::gfx::ImageData scopeMask();
/// A dusk over wooded hills: the main menu's backdrop.
ws::gfx::ImageData menuBackdrop();
/// Black deepening towards the edges, laid over a menu's backdrop.
ws::gfx::ImageData vignette();

}  // namespace sprites
