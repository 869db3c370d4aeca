/*
 * Validates the description of a render texture while it is being constructed; the checks return
 * their argument so that they can sit in the initialiser list.
 */
#include "engine/render/RenderTexture.h"

#include <stdexcept>

#include <fmt/format.h>

namespace engine {

namespace {
// Runs before the Texture base is constructed, so the base never receives a bad side; 0 throws, 1
// and MaxSize pass.
int CheckedSide(int side, const char* what) {
    if (side < 1 || side > Texture::MaxSize)
        throw std::invalid_argument(
            fmt::format("render texture {} {} is outside 1..{}", what, side, Texture::MaxSize));
    return side;
}
int CheckedDepth(int depth) {
    if (depth != 0 && depth != 16 && depth != 24 && depth != 32)
        throw std::invalid_argument(fmt::format("render texture depth {} is not 0, 16, 24 or 32", depth));
    return depth;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format, std::string name)
    : Texture(CheckedSide(width, "width"), CheckedSide(height, "height"), std::move(name)),
      _depth(CheckedDepth(depth)),
      _format(format) {}

}  // namespace engine
