/*
 * Holds the parts of the CPU texture that are not inlined: size checks, wrapping, bilinear
 * sampling, whole-image writes and the dirty region. Whole-image writes end in MarkAllDirty, which
 * grows the dirty rectangle and bumps the version. An uploader then collects the region through
 * TakeDirtyRect.
 */
#include "engine/render/Texture2D.h"

#include <cmath>
#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
// Runs while the base class is being initialised, so a bad size throws before the pixel array is
// allocated.
int CheckedSide(int side, const char* what) {
    if (side < 1 || side > Texture::MaxSize)
        throw std::invalid_argument(
            fmt::format("texture {} {} is outside 1..{}", what, side, Texture::MaxSize));
    return side;
}
}  // namespace

Texture2D::Texture2D(int width, int height, std::string name)
    : Texture2D(width, height, Color32(255, 255, 255, 255), std::move(name)) {}

Texture2D::Texture2D(int width, int height, Color32 fill, std::string name)
    : Texture(CheckedSide(width, "width"), CheckedSide(height, "height"), std::move(name)),
      _pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill),
      _dirty{0, 0, width, height} {}

int Texture2D::WrapCoord(int c, int size) const {
    switch (wrapMode()) {
        case TextureWrapMode::Clamp:
            return c < 0 ? 0 : (c >= size ? size - 1 : c);
        case TextureWrapMode::Mirror: {
            // One period is the image followed by its reflection. With size 4 the period is 8: c =
            // 5 gives 2, and c = -1 becomes 7 and gives 0.
            const int period = 2 * size;
            int m = c % period;
            if (m < 0) m += period;
            return m < size ? m : period - 1 - m;
        }
        case TextureWrapMode::Repeat:
        default: {
            int m = c % size;
            // The remainder keeps the sign of c, so with size 4, c = -1 gives -1 and is moved to
            // 3.
            return m < 0 ? m + size : m;
        }
    }
}

void Texture2D::SkipOutside(int x, int y) const {
    log::Warn("texture '{}': pixel ({}, {}) is outside {} x {}; write skipped", Name(), x, y, _width,
              _height);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    const float fx = u * static_cast<float>(_width) - 0.5f;
    const float fy = v * static_cast<float>(_height) - 0.5f;
    // Floor rather than a plain cast, because u = 0 gives -0.5: the left neighbour must be -1 with
    // tx = 0.5, and a cast would give 0.
    const float x0f = std::floor(fx), y0f = std::floor(fy);
    const float tx = fx - x0f, ty = fy - y0f;
    const int x0 = static_cast<int>(x0f), y0 = static_cast<int>(y0f);
    const Color c00 = GetPixel(x0, y0), c10 = GetPixel(x0 + 1, y0);
    const Color c01 = GetPixel(x0, y0 + 1), c11 = GetPixel(x0 + 1, y0 + 1);
    return Color::LerpUnclamped(Color::LerpUnclamped(c00, c10, tx), Color::LerpUnclamped(c01, c11, tx), ty);
}

bool Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    if (pixels.size() != _pixels.size()) {
        log::Error("texture '{}': {} pixels given for {} x {}; kept the old ones", Name(), pixels.size(),
                   _width, _height);
        return false;
    }
    _pixels = pixels;
    MarkAllDirty();
    return true;
}

void Texture2D::Fill(Color32 color) {
    std::fill(_pixels.begin(), _pixels.end(), color);
    MarkAllDirty();
}

std::optional<RectInt> Texture2D::TakeDirtyRect() {
    std::optional<RectInt> out = DirtyRect();
    // Reset only after the copy is taken, otherwise the region would be lost.
    _dirty = {};
    return out;
}

std::optional<RectInt> Texture2D::DirtyRect() const {
    if (_dirty.IsEmpty()) return std::nullopt;
    return _dirty;
}

}  // namespace engine
