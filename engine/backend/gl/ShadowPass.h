#pragma once
// The sun's shadow map: before a camera's meshes are drawn, the depth of every shadow caster is
// drawn from the sun into a depth texture laid over what the camera sees (ShadowFit.h); the mesh
// shader then compares each lit pixel against it (ScenePass.h).
//
// Shadows are drawn when the sun has shadows (Hard or Soft), a shadow strength above 0, the shadow
// distance is above 0 and the quality level is 2 ("Medium") or higher, as on the phone, where the
// two lowest levels draw none.
//
// Casters: the opaque items of the camera's view whose renderer casts shadows, each submesh with
// an opaque material (transparent materials, particles and UI cast none). The faces turned to the
// sun cast (back faces are culled, as in the camera's pass, which halves the triangles to fill):
// a closed mesh casts as a whole, a single-sided plane (a sticker, a leaf) when its front faces
// the sun.
// Receivers: the opaque lit items whose renderer receives shadows.
//
// Bias: the depth pass adds a slope-scaled polygon offset, and a receiver looks its pixel up a
// little above its surface (along the normal, by about a texel, more where the light grazes);
// together they leave neither acne on lit faces nor shadows that float off their casters.

#include <cstdint>
#include <vector>

#include <epoxy/gl.h>

#include "engine/backend/gl/GlShader.h"
#include "engine/backend/gl/ShadowFit.h"
#include "engine/math/Bounds.h"

namespace engine {
struct RenderView;
}

namespace engine::gl {

class MeshCache;
struct SceneLighting;

// What the mesh shader needs to look shadows up.
struct SunShadow {
    bool on = false;
    bool soft = false;
    Matrix4x4 worldToShadow;
    float texelUv = 0.0f;       // one texel in the map's uv
    float normalOffset = 0.0f;  // world distance a receiver's lookup moves along its normal
    float strength = 1.0f;
    float distance = 0.0f;  // shadows fade out towards this view depth
};

class ShadowPass {
public:
    static constexpr int MapSize = 1024;

    ShadowPass();
    ~ShadowPass();
    ShadowPass(const ShadowPass&) = delete;
    ShadowPass& operator=(const ShadowPass&) = delete;

    // Draws the casters' depth for `view` when its sun has shadows; leaves the shadow map's
    // framebuffer bound (the caller binds its target next).
    SunShadow Render(const RenderView& view, const SceneLighting& lighting, MeshCache& meshes,
                     std::int64_t frame);
    GLuint DepthTexture() const { return _depth; }

    int drawCalls = 0;  // since the counters were last reset

private:
    GlShader _shader;
    GLuint _fbo = 0;
    GLuint _depth = 0;
    std::vector<Bounds> _receivers, _casters;
};

}  // namespace engine::gl
