#pragma once
// Places the glyphs of a Text inside its rectangle, in the element's local units.
//
// - Scale: the atlas is rasterised at the text's on-screen pixel size; `unitsPerPixel` turns its
//   pixel metrics back into local units (fontSize / atlas pixel size).
// - Lines: '\n' starts a new line. With HorizontalWrapMode::Wrap a line breaks at the last
//   space that keeps it within the rectangle's width (spaces at a break are dropped); a single
//   word wider than the rectangle gets a line of its own and runs past the edge. Overflow never
//   breaks.
// - Vertically lines are LineAdvance() apart. VerticalWrapMode::Truncate keeps only the lines
//   whose full height (ascent to descent) fits in the rectangle, but always the first one, so a
//   label in a slightly short box still shows; Overflow keeps all.
// - Alignment: the block of lines is placed at the top (first line's ascent at the top edge),
//   middle or bottom (last line's descent at the bottom edge); each line at the left, centre or
//   right. With `snap` the pen positions are rounded to whole pixels of the atlas scale (crisp
//   text on a canvas whose units are screen pixels).

#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/Text.h"

namespace engine::gl {

class FontAtlas;

struct GlyphQuad {
    Rect position;  // local units
    Rect uv;        // atlas uv at the quad's bottom-left (x, y) and top-right (xMax, yMax)
};

struct TextLayoutSettings {
    Rect rect;  // the element's rectangle, local units
    float unitsPerPixel = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontal = HorizontalWrapMode::Wrap;
    VerticalWrapMode vertical = VerticalWrapMode::Truncate;
    bool snap = false;
};

std::vector<GlyphQuad> LayoutText(std::string_view utf8, const FontAtlas& atlas,
                                  const TextLayoutSettings& settings);

}  // namespace engine::gl
