/*
 * Bakes a TrueType file into one signed-distance atlas plus the tables needed to lay out text. The
 * load step does the work in one go: it renders a distance bitmap per code point, packs the
 * bitmaps into shelves, copies them into the atlas while noting their quads, then reads the
 * kerning. Afterwards glyph and kerning are plain lookups with a fallback for unknown input. The
 * macro compiles the stb_truetype bodies here, so no other source file of the program may define
 * it.
 */
#include "platform/render/Font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "platform/base/LogSink.h"

namespace ws::gfx {

namespace {

constexpr int kPadding = 5;  // atlas pixels of distance field around each glyph
constexpr unsigned char kOnEdge = 128;

std::vector<uint32_t> bakedCodepoints() {
    std::vector<uint32_t> cps;
    for (uint32_t c = 32; c < 127; ++c) cps.push_back(c);
    for (uint32_t c = 160; c < 256; ++c) cps.push_back(c);
    for (uint32_t c :
         {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0x2022u, 0x2026u, 0x20ACu, 0x2190u, 0x2191u,
          0x2192u, 0x2193u, 0x25B2u, 0x25B6u, 0x25BCu, 0x25C0u, 0x2605u, 0x2713u, 0x2715u, 0x221Eu})
        cps.push_back(c);
    return cps;
}

// The left code point fills the high 32 bits, so the order of a pair matters: 65 before 86 gives
// 0x4100000056.
uint64_t pairKey(uint32_t a, uint32_t b) {
    return (static_cast<uint64_t>(a) << 32) | b;
}

struct Bitmap {
    uint32_t codepoint;
    int w, h, xoff, yoff;
    unsigned char* data;
};

}  // namespace

const char* Font::defaultPath() {
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

std::unique_ptr<Font> Font::load(const std::string& path, float baseSize) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ws::log("render: font not found: ", path, " (text will not show)");
        return nullptr;
    }
    // stb_truetype keeps a pointer into this buffer instead of copying it, so the bytes must
    // outlive every use of info below.
    const std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (ttf.empty() || !stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
        ws::log("render: not a usable TrueType font: ", path);
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    font->baseSize_ = baseSize;
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, baseSize);
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    font->ascent_ = ascent * scale;
    font->descent_ = -descent * scale;
    font->lineGap_ = gap * scale;
    // Atlas values fall from 128 on the outline to 0 over the 5 pixels of padding, which is 25.6
    // per pixel, or about 0.1 once bytes are read as 0..1.
    const float distScale = static_cast<float>(kOnEdge) / kPadding;
    font->sdfUnitsPerPixel_ = distScale / 255.0f;

    const std::vector<uint32_t> cps = bakedCodepoints();
    std::vector<Bitmap> bitmaps;
    for (uint32_t cp : cps) {
        // Glyph index 0 means the font lacks the character. '?' is kept even then, because
        // missing_ is copied from its entry at the end.
        if (cp != '?' && stbtt_FindGlyphIndex(&info, static_cast<int>(cp)) == 0) continue;
        int advance, bearing;
        stbtt_GetCodepointHMetrics(&info, static_cast<int>(cp), &advance, &bearing);
        FontGlyph g;
        g.advance = advance * scale;
        Bitmap bm{cp, 0, 0, 0, 0, nullptr};
        bm.data = stbtt_GetCodepointSDF(&info, scale, static_cast<int>(cp), kPadding, kOnEdge, distScale, &bm.w, &bm.h,
                                        &bm.xoff, &bm.yoff);
        font->glyphs_[cp] = g;
        // A space yields no bitmap; its entry keeps the advance and stays invisible.
        if (bm.data) bitmaps.push_back(bm);
    }

    // Shelf packing, tallest first, into a 1024-wide atlas.
    std::sort(bitmaps.begin(), bitmaps.end(), [](const Bitmap& a, const Bitmap& b) { return a.h > b.h; });
    const int width = 1024;
    int x = 1, y = 1, shelf = 0;
    std::vector<std::pair<int, int>> places;
    for (const Bitmap& bm : bitmaps) {
        if (x + bm.w + 1 > width) {
            x = 1;
            y += shelf + 1;
            shelf = 0;
        }
        // places[n] belongs to bitmaps[n], so the list must not be reordered after this loop. The
        // spare texel between neighbours keeps filtered reads from picking up the next glyph.
        places.emplace_back(x, y);
        x += bm.w + 1;
        shelf = std::max(shelf, bm.h);
    }
    // Doubles until the last shelf and its border fit: y = 150 with a 50 pixel shelf needs 201
    // rows and gets 256.
    int height = 64;
    while (height < y + shelf + 1) height *= 2;
    font->atlasWidth_ = width;
    font->atlasHeight_ = height;
    font->atlas_.assign(static_cast<size_t>(width) * height, 0);
    for (size_t n = 0; n < bitmaps.size(); ++n) {
        const Bitmap& bm = bitmaps[n];
        const auto [px, py] = places[n];
        for (int row = 0; row < bm.h; ++row)
            std::copy(bm.data + row * bm.w, bm.data + (row + 1) * bm.w,
                      font->atlas_.begin() + static_cast<long>((py + row) * width + px));
        FontGlyph& g = font->glyphs_[bm.codepoint];
        g.visible = true;
        g.x0 = static_cast<float>(bm.xoff);
        g.y0 = static_cast<float>(bm.yoff);
        g.x1 = static_cast<float>(bm.xoff + bm.w);
        g.y1 = static_cast<float>(bm.yoff + bm.h);
        g.u0 = static_cast<float>(px) / width;
        g.v0 = static_cast<float>(py) / height;
        g.u1 = static_cast<float>(px + bm.w) / width;
        g.v1 = static_cast<float>(py + bm.h) / height;
        stbtt_FreeSDF(bm.data, nullptr);
    }

    // Kerning for the printable ASCII pairs, which is all our texts need to look right.
    for (uint32_t a = 32; a < 127; ++a)
        for (uint32_t b = 32; b < 127; ++b) {
            const int k = stbtt_GetCodepointKernAdvance(&info, static_cast<int>(a), static_cast<int>(b));
            if (k != 0) font->kerning_[pairKey(a, b)] = k * scale;
        }
    // Copied only now, since the packing loop above has filled in the quad and atlas coordinates
    // of '?'.
    font->missing_ = font->glyphs_['?'];
    return font;
}

const FontGlyph& Font::glyph(uint32_t codepoint) const {
    const auto it = glyphs_.find(codepoint);
    return it != glyphs_.end() ? it->second : missing_;
}

float Font::kerning(uint32_t left, uint32_t right) const {
    // Only pairs below 127 were baked, so others skip the lookup.
    if (left >= 127 || right >= 127) return 0;
    const auto it = kerning_.find(pairKey(left, right));
    return it != kerning_.end() ? it->second : 0.0f;
}

}  // namespace ws::gfx
