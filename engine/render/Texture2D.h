#pragma once
// A 2D texture with RGBA8 pixels kept on the CPU. Writes are live: the painting kit and the
// procedural generators write texels, and the backend uploads the region written since it last
// looked (TakeDirtyRect), so Apply() is only a marker kept for code written the familiar way.
//
// - Texel (0, 0) is the bottom-left corner; rows run upward (as UV v does). Pixels() is row-major,
//   index y * Width() + x.
// - A new texture is all opaque white and wholly dirty (the first upload sends everything).
// - GetPixel/GetPixel32 outside the texture follow the wrap mode (Repeat wraps, Clamp clamps,
//   Mirror reflects). SetPixel/SetPixel32 outside the texture are skipped with a warning.
// - GetPixelBilinear(u, v) samples like the GPU does: texel centres at ((x + 0.5) / w, (y + 0.5) / h),
//   neighbours fetched through the wrap mode.
// - The dirty rectangle is the union of every write since the last TakeDirtyRect() (which
//   returns it and resets it). Version() is bumped by every write.
// - Fast path for bulk writers: MutablePixels() gives the texel array; whoever writes through it
//   must call MarkDirty() with the region written. The span stays valid while the texture lives.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/RectInt.h"
#include "engine/render/Texture.h"

namespace engine {

class Texture2D final : public Texture {
public:
    // Throws std::invalid_argument when a side is not in 1..Texture::MaxSize.
    Texture2D(int width, int height, std::string name = "Texture2D");
    Texture2D(int width, int height, Color32 fill, std::string name = "Texture2D");
    // A copy is a new asset, wholly dirty; assigning over a texture makes it wholly dirty too.
    Texture2D(const Texture2D& other)
        : Texture(other), _pixels(other._pixels), _dirty{0, 0, _width, _height} {}
    Texture2D& operator=(const Texture2D& other) {
        if (this != &other) {
            Texture::operator=(other);
            _pixels = other._pixels;
            _dirty = {0, 0, _width, _height};
        }
        return *this;
    }

    Color GetPixel(int x, int y) const { return Color(GetPixel32(x, y)); }
    Color32 GetPixel32(int x, int y) const {
        if (x >= 0 && y >= 0 && x < _width && y < _height) return _pixels[Index(x, y)];
        return _pixels[Index(WrapCoord(x, _width), WrapCoord(y, _height))];
    }
    void SetPixel(int x, int y, const Color& color) { SetPixel32(x, y, Color32(color)); }
    void SetPixel32(int x, int y, Color32 color) {
        if (x < 0 || y < 0 || x >= _width || y >= _height) return SkipOutside(x, y);
        _pixels[Index(x, y)] = color;
        MarkDirty({x, y, 1, 1});
    }
    Color GetPixelBilinear(float u, float v) const;

    // A copy of every texel, row-major from the bottom row.
    std::vector<Color32> GetPixels32() const { return _pixels; }
    // Replaces every texel; a list of another length is refused with an error (returns false).
    bool SetPixels32(const std::vector<Color32>& pixels);
    // Fills every texel with one colour.
    void Fill(Color32 color);

    std::span<const Color32> Pixels() const { return _pixels; }
    std::span<Color32> MutablePixels() { return _pixels; }
    // Adds a region to the dirty rectangle (clipped to the texture) and bumps the version.
    void MarkDirty(const RectInt& region) {
        _dirty = RectInt::Union(_dirty, RectInt::Intersect(region, {0, 0, _width, _height}));
        BumpVersion();
    }
    void MarkAllDirty() { MarkDirty({0, 0, _width, _height}); }

    // The region written since the last call, or nothing; resets it.
    std::optional<RectInt> TakeDirtyRect();
    // The same without resetting.
    std::optional<RectInt> DirtyRect() const;

    // Writes are live; nothing to do.
    void Apply() {}

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
    }
    int WrapCoord(int c, int size) const;
    void SkipOutside(int x, int y) const;

    std::vector<Color32> _pixels;
    RectInt _dirty;
};

}  // namespace engine
