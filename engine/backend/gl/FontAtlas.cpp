/*
 * Loads a font file, bakes its glyphs into one square bitmap and answers metrics and kerning in
 * pixels. Load tries the font folders in order; the atlas constructor then parses the bytes, packs
 * three sets of codepoints and records each glyph's box and texture coordinates. Lookups that miss
 * fall back to the question mark. DecodeUtf8 turns text into the kind of codepoints those lookups
 * take.
 */
#include "engine/backend/gl/FontAtlas.h"

#include <stb/stb_truetype.h>

#include <array>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/storage/AtomicFile.h"

namespace engine::gl {

namespace {
const std::array<std::filesystem::path, 5> kFontFolders = {
    "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
    "/usr/local/share/fonts", "/usr/share/fonts/truetype"};

// Beyond ASCII and Latin-1: dashes, quotes, ellipsis, bullet, euro, check mark.
const std::array<int, 12> kExtraCodepoints = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D,
                                              0x2022, 0x2026, 0x20AC, 0x2713, 0x2190, 0x2192};
}  // namespace

// The first candidate that can be read wins, and `error` is written only when there is none.
// Whether the bytes parse as a font is found out later, in the FontAtlas constructor.
std::shared_ptr<const FontFile> FontFile::Load(std::string& error) {
    for (const auto& folder : kFontFolders) {
        const std::filesystem::path candidate = folder / FileName;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(candidate, ec)) continue;
        std::optional<std::string> bytes = ReadFile(candidate);
        if (!bytes) continue;
        auto file = std::make_shared<FontFile>();
        file->bytes = std::move(*bytes);
        file->path = candidate;
        return file;
    }
    error = fmt::format(
        "font {} not found in /usr/share/fonts/truetype/dejavu or the other font folders "
        "(install fonts-dejavu-core); text is not drawn",
        FileName);
    return nullptr;
}

struct FontAtlas::Impl {
    stbtt_fontinfo info{};
};

FontAtlas::FontAtlas(std::shared_ptr<const FontFile> font, int pixelSize)
    : _font(std::move(font)), _impl(std::make_unique<Impl>()), _pixelSize(pixelSize) {
    // stb_truetype keeps this pointer instead of copying the data, so the font's bytes must live
    // as long as `_impl`; Kerning still reads through it.
    const auto* data = reinterpret_cast<const unsigned char*>(_font->bytes.data());
    if (!stbtt_InitFont(&_impl->info, data, stbtt_GetFontOffsetForIndex(data, 0)))
        throw std::runtime_error(fmt::format("{} is not a TrueType font", _font->path.string()));
    // The pixel size is that of the em square, and STBTT_POINT_SIZE below asks for the same, so
    // metrics and glyphs agree. With 2048 units per em, 16 px gives a scale of 1/128.
    _scale = stbtt_ScaleForMappingEmToPixels(&_impl->info, static_cast<float>(pixelSize));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&_impl->info, &ascent, &descent, &gap);
    _ascent = static_cast<float>(ascent) * _scale;
    _descent = static_cast<float>(descent) * _scale;
    _lineGap = static_cast<float>(gap) * _scale;

    // Printable ASCII makes 95 codepoints and Latin-1 from 160 makes 96; the control codes between
    // them are left out.
    constexpr int kAscii = 126 - 32 + 1, kLatin1 = 255 - 160 + 1;
    std::vector<stbtt_packedchar> ascii(kAscii), latin(kLatin1), extra(kExtraCodepoints.size());
    std::vector<int> extraCodes(kExtraCodepoints.begin(), kExtraCodepoints.end());
    stbtt_pack_range ranges[3] = {};
    ranges[0].font_size = STBTT_POINT_SIZE(static_cast<float>(pixelSize));
    ranges[0].first_unicode_codepoint_in_range = 32;
    ranges[0].num_chars = kAscii;
    ranges[0].chardata_for_range = ascii.data();
    ranges[1] = ranges[0];
    ranges[1].first_unicode_codepoint_in_range = 160;
    ranges[1].num_chars = kLatin1;
    ranges[1].chardata_for_range = latin.data();
    ranges[2] = ranges[0];
    ranges[2].first_unicode_codepoint_in_range = 0;
    ranges[2].array_of_unicode_codepoints = extraCodes.data();
    ranges[2].num_chars = static_cast<int>(extraCodes.size());
    ranges[2].chardata_for_range = extra.data();

    bool packed = false;
    // Tries sides of 256, 512, 1024, 2048 and 4096, with a cleared bitmap each time, and keeps the
    // first that takes all three ranges.
    for (int side = 256; side <= 4096 && !packed; side *= 2) {
        _bitmap.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0);
        stbtt_pack_context pack;
        // One pixel of padding keeps neighbouring glyphs from bleeding in when the texture is
        // filtered.
        if (!stbtt_PackBegin(&pack, _bitmap.data(), side, side, 0, 1, nullptr)) continue;
        stbtt_PackSetSkipMissingCodepoints(&pack, 1);
        packed = stbtt_PackFontRanges(&pack, data, 0, ranges, 3) != 0;
        stbtt_PackEnd(&pack);
        _width = _height = side;
    }
    if (!packed) throw std::runtime_error(fmt::format("glyphs of {} px do not fit a 4096 atlas", pixelSize));

    const auto add = [&](char32_t cp, const stbtt_packedchar& c) {
        // A space has an empty box too, but its advance keeps it in the table.
        if (c.x1 <= c.x0 && c.xadvance == 0.0f) return;  // missing from the font
        Glyph g;
        g.x0 = c.xoff;
        g.x1 = c.xoff2;
        // The signs flip so that y grows upwards: offsets of -10 and 2 give y1 = 10 and y0 = -2.
        g.y0 = -c.yoff2;  // stb's offsets run down from the baseline
        g.y1 = -c.yoff;
        g.u0 = static_cast<float>(c.x0) / static_cast<float>(_width);
        g.u1 = static_cast<float>(c.x1) / static_cast<float>(_width);
        g.v0 = static_cast<float>(c.y1) / static_cast<float>(_height);  // bitmap rows run down
        g.v1 = static_cast<float>(c.y0) / static_cast<float>(_height);
        g.advance = c.xadvance;
        _glyphs.emplace(cp, g);
    };
    for (int i = 0; i < kAscii; ++i) add(static_cast<char32_t>(32 + i), ascii[static_cast<std::size_t>(i)]);
    for (int i = 0; i < kLatin1; ++i) add(static_cast<char32_t>(160 + i), latin[static_cast<std::size_t>(i)]);
    for (std::size_t i = 0; i < extra.size(); ++i) add(static_cast<char32_t>(kExtraCodepoints[i]), extra[i]);
    // Throws if the font has no question mark, so a constructed atlas always has a fallback.
    _fallback = _glyphs.at(U'?');
}

// Defined here, where Impl is a complete type, as destroying it requires.
FontAtlas::~FontAtlas() = default;

const FontAtlas::Glyph& FontAtlas::GlyphOf(char32_t codepoint) const {
    auto it = _glyphs.find(codepoint);
    return it == _glyphs.end() ? _fallback : it->second;
}

float FontAtlas::Kerning(char32_t left, char32_t right) const {
    return static_cast<float>(
               stbtt_GetCodepointKernAdvance(&_impl->info, static_cast<int>(left), static_cast<int>(right))) *
           _scale;
}

// A malformed sequence yields U+FFFD for its first byte and decoding resumes at the very next one,
// so good text after it is not swallowed: E2 41 gives U+FFFD and then 'A'.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        int extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F, extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F, extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07, extra = 3;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; ok && k <= extra; ++k) {
            if (i + static_cast<std::size_t>(k) >= n || (s[i + static_cast<std::size_t>(k)] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: C3 A9 starts as 3, and 3 << 6 joined with 0x29
            // is U+00E9.
            cp = (cp << 6) | (s[i + static_cast<std::size_t>(k)] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are malformed too.
        static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
        // C0 80 decodes to 0, which is below the two-byte minimum of 0x80, so it is refused.
        if (ok && (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}  // namespace engine::gl
