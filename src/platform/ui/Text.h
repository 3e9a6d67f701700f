#pragma once
#include <string>

#include "platform/ui/Widget.h"

namespace ws {

enum class TextAlign { Left, Center, Right };

/// A line (or wrapped lines) of text. Understands the rich-text tag <size=N>...</size>.
class Text : public Widget {
    WS_COMPONENT(Text)
  public:
    std::string text;
    float fontSize = 28.f;  ///< canvas units
    Vec4 color{1.f, 1.f, 1.f, 1.f};
    TextAlign align = TextAlign::Center;
    bool bold = false;
    bool wrap = true;
    bool shadow = true;  ///< dark drop shadow for legibility over 3D views

    /// The text with rich-text tags removed (what a player reads).
    std::string plainText() const;
};

}  // namespace ws
