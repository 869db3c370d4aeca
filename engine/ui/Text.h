#pragma once
// A graphic that shows a string: font size (in canvas units), alignment inside the element's
// rectangle, and what happens to text that does not fit. The window backend lays out and draws the
// glyphs; this is the model the game sets and tests read.
//
// - FontSize() default 14; a size below 1 is logged and skipped.
// - alignment() default UpperLeft.
// - horizontalOverflow(): Wrap (default) breaks lines at the rectangle's width, Overflow lets them
//   run past it. verticalOverflow(): Truncate (default) drops lines below the rectangle, Overflow
//   keeps them.
// - Text is a raycast target like any graphic.

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text final : public Graphic {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size);
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    HorizontalWrapMode horizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { _horizontalOverflow = mode; }
    VerticalWrapMode verticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { _verticalOverflow = mode; }

private:
    std::string _text;
    int _fontSize = 14;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode _verticalOverflow = VerticalWrapMode::Truncate;
};

}  // namespace engine
