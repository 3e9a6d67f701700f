/*
 * Lays out text in three steps. The string is first parsed into characters that each carry their
 * own size, colour and weight, with the tags removed. These are then broken into lines held as
 * index ranges, and only when the block's full size is known are the lines aligned and their
 * glyphs placed. Font metrics are scaled by character size over the font's base size throughout.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace ws::gfx {

namespace {

struct RichChar {
    uint32_t cp;
    float size;
    Color color;
    bool bold;
};

// Needs i inside s and consumes at least one byte, so parse moves on even over malformed input; a
// sequence cut off by the end of the text stops there. Bytes C3 A9 give 3 << 6 | 0x29 = 0xE9.
uint32_t decodeUtf8(std::string_view s, size_t& i) {
    const auto c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    uint32_t cp = c & (0x3F >> extra);
    while (extra-- > 0 && i < s.size()) cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return cp;
}

// Leaves out untouched when it returns false.
bool parseColor(std::string_view v, Color& out) {
    static const struct {
        const char* name;
        Color c;
    } named[] = {
        {"white", {1, 1, 1, 1}},           {"black", {0, 0, 0, 1}},      {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},        {"lime", {0, 1, 0, 1}},       {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}}, {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const auto& n : named)
        if (v == n.name) return out = n.c, true;
    if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return false;
    const std::string hex(v.substr(1));
    char* end = nullptr;
    const unsigned long bits = std::strtoul(hex.c_str(), &end, 16);
    if (*end != '\0') return false;
    // The digit count decides where red sits: #FF8000 has it at bit 16 and reads 255, 128, 0,
    // while eight digits put it at bit 24 with alpha lowest.
    if (v.size() == 7)
        out = rgb255((bits >> 16) & 255, (bits >> 8) & 255, bits & 255);
    else
        out = rgb255((bits >> 24) & 255, (bits >> 16) & 255, (bits >> 8) & 255, bits & 255);
    return true;
}

/// Reads the tag at text[i] == '<'; on success applies it to the stacks and moves i past it.
bool applyTag(std::string_view text, size_t& i, std::vector<float>& sizes, std::vector<Color>& colors, int& boldDepth) {
    // On failure neither i nor the stacks change, so parse goes on to show the '<' as an ordinary
    // character.
    const size_t close = text.find('>', i);
    if (close == std::string_view::npos) return false;
    const std::string_view tag = text.substr(i + 1, close - i - 1);
    bool ok = true;
    if (tag.rfind("size=", 0) == 0) {
        const std::string value(tag.substr(5));
        char* end = nullptr;
        const float v = std::strtof(value.c_str(), &end);
        // The whole value must be a positive number: "12px" stops at 'p' and is refused.
        ok = end != value.c_str() && *end == '\0' && v > 0;
        if (ok) sizes.push_back(v);
    } else if (tag == "/size") {
        // The bottom entry is the style's own size and stays, so sizes.back() is valid even after
        // surplus closing tags. The colour stack keeps the same rule.
        if (sizes.size() > 1) sizes.pop_back();
    } else if (tag.rfind("color=", 0) == 0) {
        Color c;
        ok = parseColor(tag.substr(6), c);
        if (ok) colors.push_back(c);
    } else if (tag == "/color") {
        if (colors.size() > 1) colors.pop_back();
    } else if (tag == "b") {
        ++boldDepth;
    } else if (tag == "/b") {
        boldDepth = std::max(boldDepth - 1, 0);
    } else if (tag == "i" || tag == "/i") {
        // No italic face is baked; the text shows upright.
    } else {
        ok = false;
    }
    if (ok) i = close + 1;
    return ok;
}

std::vector<RichChar> parse(std::string_view text, const TextStyle& style) {
    std::vector<RichChar> out;
    std::vector<float> sizes{style.size};
    std::vector<Color> colors{style.color};
    int boldDepth = style.bold ? 1 : 0;
    size_t i = 0;
    while (i < text.size()) {
        if (style.richText && text[i] == '<' && applyTag(text, i, sizes, colors, boldDepth)) continue;
        const uint32_t cp = decodeUtf8(text, i);
        // Dropping '\r' makes a "\r\n" pair count as one line break.
        if (cp == '\r') continue;
        out.push_back({cp == '\t' ? ' ' : cp, sizes.back(), colors.back(), boldDepth > 0});
    }
    return out;
}

struct Line {
    size_t begin, end;  // chars [begin, end)
    float width = 0;
    float maxSize = 0;
};

}  // namespace

TextLayout layoutText(const Font& font, std::string_view text, const TextStyle& style, RectF box) {
    TextLayout result;
    const std::vector<RichChar> chars = parse(text, style);
    const float base = font.baseSize();
    auto advanceOf = [&](size_t k) {
        float a = font.glyph(chars[k].cp).advance;
        // Kerning belongs to a pair and is added to the advance of its second character.
        if (k > 0) a += font.kerning(chars[k - 1].cp, chars[k].cp);
        return a * chars[k].size / base;
    };
    const bool wrap = style.wrap && box.w > 0;

    std::vector<Line> lines;
    Line line{0, 0, 0, style.size};
    size_t lastSpace = SIZE_MAX;
    float widthAtSpace = 0;
    size_t k = 0;
    // Closes the line at end and resumes at next, rewinding k so that carried-over characters are
    // measured again. A next of end + 1 swallows the space or newline. A line opened at the end of
    // the text has no character to size it and inherits the previous height.
    auto finish = [&](size_t end, size_t next) {
        line.end = end;
        lines.push_back(line);
        line = Line{next, next, 0, next < chars.size() ? chars[next].size : line.maxSize};
        lastSpace = SIZE_MAX;
        k = next;
    };
    while (k < chars.size()) {
        const RichChar& c = chars[k];
        if (c.cp == '\n') {
            line.maxSize = std::max(line.maxSize, c.size);
            finish(k, k + 1);
            continue;
        }
        const float adv = advanceOf(k);
        // Requiring k > line.begin leaves at least one character on each wrapped line, so a box
        // narrower than a glyph cannot loop forever. Spaces may overhang instead of starting a new
        // line.
        if (wrap && line.width + adv > box.w && k > line.begin && c.cp != ' ') {
            if (lastSpace != SIZE_MAX) {
                line.width = widthAtSpace;
                finish(lastSpace, lastSpace + 1);
            } else {
                // A word wider than the box has no space to break at, so it is split before this
                // character.
                finish(k, k);
            }
            continue;
        }
        if (c.cp == ' ') {
            lastSpace = k;
            widthAtSpace = line.width;
        }
        line.width += adv;
        // The first character replaces the starting size, so a line set wholly in 12 is not kept
        // at the style's 24.
        line.maxSize = (k == line.begin) ? c.size : std::max(line.maxSize, c.size);
        ++k;
    }
    line.end = chars.size();
    // The last line has no break to close it. Empty text therefore still yields one line.
    lines.push_back(line);

    const float lineFactor = (font.ascent() + font.descent() + font.lineGap()) / base * style.lineSpacing;
    float totalHeight = 0, maxWidth = 0;
    for (const Line& l : lines) {
        totalHeight += l.maxSize * lineFactor;
        maxWidth = std::max(maxWidth, l.width);
    }
    result.size = {maxWidth, totalHeight};
    result.lineCount = static_cast<int>(lines.size());

    float y = box.y;
    const float spare = box.h - totalHeight;
    // In a box 100 high, a block of 60 starts 20 down; with height 0 it starts 30 above box.y.
    if (style.valign == TextVAlign::Middle) y += box.h > 0 ? spare * 0.5f : -totalHeight * 0.5f;
    if (style.valign == TextVAlign::Bottom) y += box.h > 0 ? spare : -totalHeight;

    for (const Line& l : lines) {
        float x = box.x;
        const float room = box.w - l.width;
        if (style.align == TextAlign::Center) x += box.w > 0 ? room * 0.5f : -l.width * 0.5f;
        if (style.align == TextAlign::Right) x += box.w > 0 ? room : -l.width;
        // One baseline from the line's largest size lets mixed sizes stand level.
        const float baseline = y + l.maxSize * font.ascent() / base;
        for (size_t n = l.begin; n < l.end; ++n) {
            const RichChar& c = chars[n];
            const FontGlyph& g = font.glyph(c.cp);
            if (n > l.begin) x += font.kerning(chars[n - 1].cp, c.cp) * c.size / base;
            if (g.visible) {
                const float s = c.size / base;
                result.glyphs.push_back({RectF{x + g.x0 * s, baseline + g.y0 * s, (g.x1 - g.x0) * s, (g.y1 - g.y0) * s},
                                         g.u0, g.v0, g.u1, g.v1, c.color, c.size, c.bold});
            }
            // Glyphs that are not visible, such as a space may be, still move the pen.
            x += g.advance * c.size / base;
        }
        y += l.maxSize * lineFactor;
    }
    return result;
}

}  // namespace ws::gfx
