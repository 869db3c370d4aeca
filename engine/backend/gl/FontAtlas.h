#pragma once
// DejaVu Sans, rasterised with stb_truetype into one-channel glyph atlases, one per pixel size.
//
// - FontFile::Load() finds DejaVuSans.ttf at run time (Debian's fonts-dejavu-core path first,
//   then the other usual font folders) and reads it; when it is missing it returns null and says
//   where it looked, so the caller can log one clear error and draw no text.
// - FontAtlas(font, pixelSize): the font size is the em size in pixels, as font sizes usually
//   are. Glyphs: printable ASCII, Latin-1 and a few typographic marks (dashes, quotes, ellipsis,
//   bullet, euro, multiplication sign, check mark); any other code point shows as '?'. The
//   bitmap is the smallest square power of two from 256 up to 4096 that holds them, row 0 at the
//   top (stb's order).
// - Metrics are in pixels with y up from the baseline: a glyph's quad spans x0..x1, y0..y1 around
//   the pen position, and the pen then moves by `advance` (plus Kerning with the next glyph).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::gl {

struct FontFile {
    std::string bytes;
    std::filesystem::path path;

    static constexpr const char* FileName = "DejaVuSans.ttf";
    // Null when the font is not installed; `error` then says where it was looked for.
    static std::shared_ptr<const FontFile> Load(std::string& error);
};

class FontAtlas {
public:
    struct Glyph {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // quad around the pen, pixels, y up
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas uv; v0 at the quad's bottom (y0)
        float advance = 0;
    };

    FontAtlas(std::shared_ptr<const FontFile> font, int pixelSize);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    int PixelSize() const { return _pixelSize; }
    float Ascent() const { return _ascent; }    // above the baseline, > 0
    float Descent() const { return _descent; }  // below the baseline, < 0
    float LineGap() const { return _lineGap; }
    // Baseline to baseline.
    float LineAdvance() const { return _ascent - _descent + _lineGap; }

    // The glyph of `codepoint`, or of '?' when the atlas has none.
    const Glyph& GlyphOf(char32_t codepoint) const;
    float Kerning(char32_t left, char32_t right) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Coverage 0..255, Width() x Height(), row 0 at the top.
    const std::vector<std::uint8_t>& Bitmap() const { return _bitmap; }

private:
    struct Impl;
    std::shared_ptr<const FontFile> _font;
    std::unique_ptr<Impl> _impl;
    int _pixelSize;
    float _scale = 1.0f;
    float _ascent = 0, _descent = 0, _lineGap = 0;
    int _width = 0, _height = 0;
    std::vector<std::uint8_t> _bitmap;
    std::unordered_map<char32_t, Glyph> _glyphs;
    Glyph _fallback;
};

// Decodes UTF-8; a malformed sequence becomes U+FFFD (drawn as '?').
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine::gl
