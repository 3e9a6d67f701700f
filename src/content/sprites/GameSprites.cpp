/*
 * Builds one table that ties each sprite name to the function producing it, then hands out that
 * same table to each caller. Drawings paint straight into a canvas rectangle with a tint, while
 * pictures return pixels. The table stores the functions themselves, so building it paints
 * nothing.
 */
#include "content/sprites/GameSprites.h"

#include "content/sprites/EnvironmentPictures.h"
#include "content/sprites/ModePictures.h"
#include "content/sprites/SpriteDrawings.h"
#include "content/sprites/SpritePictures.h"

namespace {

using ws::gfx::Canvas;
using ws::gfx::Color;
using ws::gfx::ImageData;
using ws::gfx::RectF;

ws::SpriteLibrary make() {
    ws::SpriteLibrary l;
    // Both crosshair entries share one function and differ just in its last argument. The lambda
    // also drops the textures parameter, which that function doesn't take.
    l.addDrawing("crosshair",
                 [](ws::SpriteTextures&, Canvas& c, RectF r, Color tint) { sprites::crosshair(c, r, tint, false); });
    l.addDrawing("crosshair_dot",
                 [](ws::SpriteTextures&, Canvas& c, RectF r, Color tint) { sprites::crosshair(c, r, tint, true); });
    l.addDrawing("scope_reticle", sprites::scopeReticle);
    l.addDrawing("scope_tint", sprites::scopeTint);
    l.addPicture("disc", [] { return ImageData::softDisc(128, 0.92f); });
    l.addPicture("glow", [] { return ImageData::softDisc(128, 0.f); });
    l.addPicture("ring", [] { return ImageData::ring(128, 0.18f); });
    l.addPicture("scope_mask", sprites::scopeMask);
    l.addPicture("vignette", sprites::vignette);
    l.addPicture("menu_backdrop", sprites::menuBackdrop);
    l.addPicture("env_forest", sprites::forestPicture);
    l.addPicture("env_snow", sprites::snowPicture);
    l.addPicture("env_desert", sprites::desertPicture);
    l.addPicture("padlock", sprites::padlock);
    l.addPicture("coin", sprites::coin);
    l.addPicture("mode_hunting", sprites::huntingMode);
    l.addPicture("mode_survival", sprites::survivalMode);
    l.addPicture("mode_rampage", sprites::rampageMode);
    l.addDrawing("glow_rim", [](ws::SpriteTextures&, Canvas& c, RectF r, Color tint) { sprites::glowRim(c, r, tint); });
    return l;
}

}  // namespace

const ws::SpriteLibrary& GameSprites::library() {
    // A local static is initialised once even if several threads make the first call together, and
    // the returned reference stays valid until static destruction at exit.
    static const ws::SpriteLibrary sprites = make();
    return sprites;
}
