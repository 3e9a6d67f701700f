#pragma once
#include <string>

#include "platform/ui/Widget.h"

namespace ws {

enum class FillMethod { None, Horizontal, Vertical, Radial };

/// A coloured (optionally pictured) rectangle; fillAmount draws part of it (bars, timers).
class Image : public Widget {
    WS_COMPONENT(Image)
  public:
    Vec4 color{1.f, 1.f, 1.f, 1.f};
    /// Name of a picture of the content's picture set; empty draws a plain rectangle.
    std::string sprite;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.f;    ///< 0..1
    float cornerRadius = 0.f;  ///< canvas units
};

}  // namespace ws
