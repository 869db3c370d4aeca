#pragma once
// The procedural skybox: one full-screen triangle at the far plane, drawn after the opaque
// meshes (so only uncovered pixels are shaded) for cameras that clear to the skybox while
// RenderSettings has one. Each pixel's world direction picks the colour: the gradient of
// SkyColors.h (horizon to sky above, brightening towards the horizon; horizon to ground below,
// reaching the ground colour 17 degrees down), or the equirectangular _MainTex
// (u around y, v from the bottom pole to the top), times the tint.
//
// Directions come from the camera's rotation and a perspective projection: its own, or for an
// orthographic camera a 60 degree one of the same aspect, so an orthographic view still shows
// the gradient rather than one flat colour.

#include <memory>

#include "engine/backend/gl/GlShader.h"
#include "engine/backend/gl/SkyColors.h"

namespace engine {
struct RenderView;
class Material;
}  // namespace engine

namespace engine::gl {

class TextureCache;

class SkyPass {
public:
    SkyPass();
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    void Draw(const RenderView& view, Material& skybox, SkyColors& colors, TextureCache& textures);

private:
    GlShader _shader;
    GLuint _vao = 0;  // empty: the triangle comes from gl_VertexID
};

}  // namespace engine::gl
