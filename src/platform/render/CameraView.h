#pragma once
#include <cstdint>

#include "platform/base/CameraModel.h"
#include "platform/render/RenderTypes.h"

namespace ws::gfx {

/// What a camera paints before drawing its view.
enum class ClearMode : uint8_t {
    Sky,         ///< the environment's sky gradient (and a fresh depth buffer)
    SolidColor,  ///< CameraView::clearColor (and a fresh depth buffer)
    DepthOnly,   ///< keeps the picture, clears depth: a camera drawn over another (rifle model)
    Nothing,     ///< keeps picture and depth
};

/// One camera of a frame: the camera model (pose and lens, shared with headless
/// visibility) and how this camera paints. Cameras draw in ascending `depth` into their
/// viewport; each one decides by its own view what is visible (culling and terrain detail
/// are per camera).
struct CameraView : CameraModel {
    /// The part of the frame this camera paints (viewport and drawArea), as fractions.
    RectF paintedArea() const {
        return {viewport.x + drawArea.x * viewport.w, viewport.y + drawArea.y * viewport.h, drawArea.w * viewport.w,
                drawArea.h * viewport.h};
    }

    /// Part of the frame, as fractions: (0, 0) top-left, (1, 1) the whole frame.
    RectF viewport{0.0f, 0.0f, 1.0f, 1.0f};
    /// The part of the viewport this camera paints, as fractions of it ((0, 0) top-left).
    /// The projection stays the whole viewport's: a view seen through an opening in an
    /// opaque overlay paints only the opening and saves the pixels the overlay hides.
    RectF drawArea{0.0f, 0.0f, 1.0f, 1.0f};
    int depth = 0;  ///< draw order: lower first
    ClearMode clear = ClearMode::Sky;
    Color clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    /// Layers this camera sees: bit n set shows draws with layer n.
    uint32_t layerMask = 0xFFFFFFFFu;
    bool fog = true;       ///< applies the environment's fog
    float lodBias = 1.0f;  ///< scales terrain detail distances (2 keeps full detail twice as far)
};

}  // namespace ws::gfx
