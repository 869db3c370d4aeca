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
//
// Still casters: the depth of the casters that kept still (StillCasters.h) is drawn once into a
// second map and kept while the map's box and that set of casters stay the same; each frame it
// is copied into the shadow map and only the moving casters (the tool, a warping mesh) are drawn
// over it. With nothing moving the kept map is sampled as it is. Under a software renderer the
// casters' triangles are most of the shadows' cost, and in a mini-game almost all of them keep
// still. The cache serves the first camera drawn with shadows in a frame; another camera in the
// same frame draws all its casters, as without it.

#include <cstdint>
#include <vector>

#include <epoxy/gl.h>

#include "engine/backend/gl/GlShader.h"
#include "engine/backend/gl/ShadowFit.h"
#include "engine/backend/gl/StillCasters.h"
#include "engine/math/Bounds.h"

namespace engine {
struct DrawItem;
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
    GLuint DepthTexture() const { return _sampled; }

    int drawCalls = 0;        // since the counters were last reset
    int stillRedraws = 0;     // times the still casters' map was drawn again, since construction

private:
    // A depth texture of MapSize and the framebuffer that draws into it.
    struct DepthTarget {
        GLuint fbo = 0;
        GLuint texture = 0;
    };
    struct Caster {
        const DrawItem* item = nullptr;
        CasterKey key;
    };

    static DepthTarget CreateTarget();
    static void DestroyTarget(DepthTarget& target);
    void BeginDepthDraw(const DepthTarget& target, const Matrix4x4& worldToShadow);
    void DrawCaster(const DrawItem& item, MeshCache& meshes, std::int64_t frame);
    void ListCasters(const RenderView& view, const Matrix4x4& worldToShadow);
    bool ServesCache(const RenderView& view, std::int64_t frame);

    GlShader _shader;
    DepthTarget _map, _stillMap;
    GLuint _sampled = 0;
    std::vector<Bounds> _receivers, _casterBounds;
    std::vector<Caster> _casters;
    std::vector<CasterKey> _keys, _stillKeys, _keptKeys;
    std::vector<bool> _still;
    StillCasters _stillCasters;
    Matrix4x4 _keptBox;
    bool _kept = false;  // whether _stillMap holds _keptKeys drawn in _keptBox
    std::int64_t _cacheFrame = -1;
    std::uint64_t _cacheCamera = 0;
};

}  // namespace engine::gl
