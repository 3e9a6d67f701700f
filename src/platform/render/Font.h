#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace ws::gfx {

/// One glyph of the baked atlas. Metrics are in pixels at the font's base size; scale them
/// by size / baseSize() for other sizes.
struct FontGlyph {
    float advance = 0;                     ///< pen movement after the glyph
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  ///< quad relative to the pen on the baseline, y down
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  ///< atlas texture coordinates
    bool visible = false;                  ///< false for spaces
};

/// A TrueType font baked into a signed-distance atlas (one 8-bit channel), sharp at any
/// size and cheap to outline. Needs no GPU: text can be measured headless; the renderer
/// uploads atlas() once. Covers Latin-1 and a few symbols (arrows, bullet, star, check).
class Font {
  public:
    /// Loads and bakes a .ttf file. Returns null and logs when the file is missing or bad.
    static std::unique_ptr<Font> load(const std::string& path, float baseSize = 40.0f);
    /// Our default face, DejaVu Sans from the system's fonts.
    static const char* defaultPath();

    /// The glyph for a code point; a missing one falls back to '?'.
    const FontGlyph& glyph(uint32_t codepoint) const;
    /// Extra pen movement between two glyphs, in base-size pixels.
    float kerning(uint32_t left, uint32_t right) const;
    float baseSize() const { return baseSize_; }
    float ascent() const { return ascent_; }    ///< above the baseline, base pixels
    float descent() const { return descent_; }  ///< below the baseline (positive), base pixels
    float lineGap() const { return lineGap_; }
    /// Distance-field units per base pixel: 0.5 is the glyph's edge in the atlas values.
    float sdfUnitsPerPixel() const { return sdfUnitsPerPixel_; }

    int atlasWidth() const { return atlasWidth_; }
    int atlasHeight() const { return atlasHeight_; }
    const std::vector<uint8_t>& atlas() const { return atlas_; }

  private:
    Font() = default;

    float baseSize_ = 40;
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;
    float sdfUnitsPerPixel_ = 0;
    int atlasWidth_ = 0, atlasHeight_ = 0;
    std::vector<uint8_t> atlas_;
    std::unordered_map<uint32_t, FontGlyph> glyphs_;
    std::unordered_map<uint64_t, float> kerning_;
    FontGlyph missing_;
};

}  // namespace ws::gfx
