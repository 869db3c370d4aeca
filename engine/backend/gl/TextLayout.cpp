/*
 * Turns a UTF-8 string into positioned glyph quads. LayoutText splits the text at newlines, lets
 * Wrap break long paragraphs, drops lines that do not fit, then places the block and walks a pen
 * along each line. All measuring is done in atlas pixels with y upward from the rectangle's
 * bottom; only the finished quads are scaled to local units.
 */
#include "engine/backend/gl/TextLayout.h"

#include <cmath>

#include "engine/backend/gl/FontAtlas.h"

namespace engine::gl {

namespace {
struct Line {
    std::u32string text;
    float width = 0.0f;  // pixels
};

float Width(const std::u32string& s, const FontAtlas& atlas) {
    float w = 0.0f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        w += atlas.GlyphOf(s[i]).advance;
        // Kerning applies between neighbours only, just as the pen moves in LayoutText; the two
        // must agree or centred and right-aligned lines would sit off their place.
        if (i + 1 < s.size()) w += atlas.Kerning(s[i], s[i + 1]);
    }
    return w;
}

void TrimSpaces(std::u32string& s) {
    while (!s.empty() && s.back() == U' ') s.pop_back();
}

// Splits one paragraph (no '\n') into lines no wider than maxWidth pixels where possible.
void Wrap(const std::u32string& paragraph, const FontAtlas& atlas, float maxWidth, std::vector<Line>& out) {
    std::u32string line;
    std::size_t i = 0;
    while (i < paragraph.size()) {
        // The next word with the spaces before it.
        std::size_t j = i;
        while (j < paragraph.size() && paragraph[j] == U' ') ++j;
        while (j < paragraph.size() && paragraph[j] != U' ') ++j;
        std::u32string candidate = line + paragraph.substr(i, j - i);
        // An empty line takes the word whatever its width, so a word that is too wide never leaves
        // an empty line before it.
        if (!line.empty() && Width(candidate, atlas) > maxWidth) {
            TrimSpaces(line);
            out.push_back({line, Width(line, atlas)});
            std::size_t start = i;
            while (start < j && paragraph[start] == U' ') ++start;
            line = paragraph.substr(start, j - start);
        } else {
            line = std::move(candidate);
        }
        i = j;
    }
    TrimSpaces(line);
    out.push_back({line, Width(line, atlas)});
}
}  // namespace

std::vector<GlyphQuad> LayoutText(std::string_view utf8, const FontAtlas& atlas,
                                  const TextLayoutSettings& s) {
    // A scale of zero or less falls back to 1, which keeps the divisions below defined. At 0.5
    // units per pixel, a rectangle 200 units wide is 400 pixels.
    const float k = s.unitsPerPixel > 0.0f ? s.unitsPerPixel : 1.0f;
    const float maxWidth = s.rect.width / k;  // pixels
    const float rectHeight = s.rect.height / k;

    std::vector<Line> lines;
    const std::u32string text = DecodeUtf8(utf8);
    std::size_t start = 0;
    // The comparison includes the end of the text, so an empty string or a trailing newline still
    // yields an empty line. The list therefore holds at least one line, which the size() - 1 below
    // relies on.
    while (start <= text.size()) {
        std::size_t end = text.find(U'\n', start);
        if (end == std::u32string::npos) end = text.size();
        const std::u32string paragraph = text.substr(start, end - start);
        if (s.horizontal == HorizontalWrapMode::Wrap)
            Wrap(paragraph, atlas, maxWidth, lines);
        else
            lines.push_back({paragraph, Width(paragraph, atlas)});
        start = end + 1;
    }

    const float lineHeight = atlas.Ascent() - atlas.Descent();
    const float advance = atlas.LineAdvance();
    if (s.vertical == VerticalWrapMode::Truncate && lines.size() > 1) {
        std::size_t fit = 1;
        // With a line height of 20, an advance of 24 and a rectangle of 70, three lines need 68
        // and fit, while a fourth would need 92. The small tolerance absorbs rounding in a box
        // sized exactly to its text.
        while (fit < lines.size() && lineHeight + static_cast<float>(fit) * advance <= rectHeight + 1e-3f)
            ++fit;
        lines.resize(fit);
    }

    // The anchor counts row by row in threes: value 5 is column 2, row 1, the middle right.
    const int column = static_cast<int>(s.alignment) % 3;  // left, centre, right
    const int row = static_cast<int>(s.alignment) / 3;     // upper, middle, lower
    const float blockHeight = lineHeight + static_cast<float>(lines.size() - 1) * advance;
    // The first baseline, in pixels below the rectangle's top.
    float firstBaseline = atlas.Ascent();
    if (row == 1) firstBaseline += (rectHeight - blockHeight) * 0.5f;
    if (row == 2) firstBaseline += rectHeight - blockHeight;

    std::vector<GlyphQuad> quads;
    const auto snap = [&](float v) { return s.snap ? std::round(v) : v; };
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        float x = 0.0f;
        if (column == 1) x = (maxWidth - line.width) * 0.5f;
        if (column == 2) x = maxWidth - line.width;
        // With a height of 100, ascent 16 and descent -4, one middle line has its first baseline
        // 56 below the top, so 44 above the bottom, and spans 40 to 60.
        const float baseline = snap(rectHeight - firstBaseline - static_cast<float>(li) * advance);
        // Only the start of the line is rounded; the advances then add up unrounded.
        x = snap(x);
        for (std::size_t i = 0; i < line.text.size(); ++i) {
            const FontAtlas::Glyph& g = atlas.GlyphOf(line.text[i]);
            // A glyph with an empty box, such as a space, makes no quad but still moves the pen.
            if (g.x1 > g.x0 && g.y1 > g.y0) {
                GlyphQuad q;
                q.position = Rect::MinMaxRect(s.rect.x + (x + g.x0) * k, s.rect.y + (baseline + g.y0) * k,
                                              s.rect.x + (x + g.x1) * k, s.rect.y + (baseline + g.y1) * k);
                q.uv = Rect::MinMaxRect(g.u0, g.v0, g.u1, g.v1);
                quads.push_back(q);
            }
            x += g.advance;
            if (i + 1 < line.text.size()) x += atlas.Kerning(line.text[i], line.text[i + 1]);
        }
    }
    return quads;
}

}  // namespace engine::gl
