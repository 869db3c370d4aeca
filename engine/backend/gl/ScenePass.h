#pragma once
// Draws the meshes of a RenderView: the opaque items (queue 2500 and below, front to back as the
// view orders them) or the transparent ones (back to front), each submesh with the renderer's
// material of the same slot (extra materials draw the last submesh again; empty slots draw
// nothing), property-block values winning over the material's.
//
// One shader serves every kind: Lit lights _Color x _MainTex x vertex colour with the sun (a
// slightly wrapped diffuse for a soft terminator, plus a Blinn-Phong highlight scaled by
// _Glossiness), up to SceneLighting::MaxLights further lights and the ambient blend; Unlit and
// Transparent skip the lighting. The sun's light is shadowed by the shadow map (ShadowPass.h)
// on opaque items whose renderer receives shadows. Fog applies to all of them, at each pixel's distance from the
// camera (computed per pixel from the interpolated world position, so it is exact on large faces;
// the view transform is rigid, so this is the view-space distance). Transparent materials (or any in a
// queue above 2500) blend with source alpha and leave depth unwritten.
//
// Items whose bounds lie outside the camera's frustum are skipped (FrustumCulling.h).
//
// Front faces are clockwise (see engine/render/Render.h), so back faces are culled with
// glFrontFace(GL_CW); a mirroring transform (negative determinant) flips the winding for its
// draw. A material that samples the render texture being drawn into samples white instead,
// since reading and writing one texture in a draw is undefined in OpenGL.

#include <cstdint>

#include "engine/backend/gl/GlShader.h"

namespace engine {
struct RenderView;
}

namespace engine::gl {

class MeshCache;
class TextureCache;
struct SceneLighting;
struct SunShadow;

class ScenePass {
public:
    ScenePass();

    // Sets the per-camera uniforms and binds the shadow map; call before Draw for each camera.
    void Begin(const RenderView& view, const SceneLighting& lighting, const SunShadow& shadow, GLuint shadowMap);
    void Draw(const RenderView& view, bool transparent, MeshCache& meshes, TextureCache& textures,
              std::int64_t frame);

    // Draw calls, and items left out by frustum culling, since the counters were last reset.
    int drawCalls = 0;
    int culled = 0;

private:
    GlShader _shader;
};

}  // namespace engine::gl
