#pragma once
// Which winding is a mesh's front face under its transform. Front faces are clockwise (see
// engine/render/Render.h); a mirroring transform (negative determinant) turns them
// counter-clockwise on screen, so each draw sets glFrontFace with this before back faces are
// culled.

#include <epoxy/gl.h>

#include "engine/math/Matrix4x4.h"

namespace engine::gl {

inline GLenum FrontFaceUnder(const Matrix4x4& m) {
    const float det = m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
                      m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
                      m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
    return det < 0.0f ? GL_CCW : GL_CW;
}

}  // namespace engine::gl
