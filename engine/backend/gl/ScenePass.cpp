/*
 * Draws the view's meshes with one shader, lit or unlit, with fog and sun shadows. Begin loads
 * everything that is constant for a view; Draw then walks the view's items for either the opaque
 * or the transparent half and sets the per-item and per-material values. Uniforms stay in the
 * program between calls, so Begin must run before the Draw calls of a view and again when the view
 * or lighting changes. Meshes and textures come from the caches passed in, and the culled and
 * drawCalls counters only grow here.
 */
#include "engine/backend/gl/ScenePass.h"

#include <algorithm>

#include "engine/backend/gl/FrustumCulling.h"
#include "engine/backend/gl/MeshCache.h"
#include "engine/backend/gl/SceneLighting.h"
#include "engine/backend/gl/ShadowPass.h"
#include "engine/backend/gl/TextureCache.h"
#include "engine/backend/gl/Winding.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine::gl {

namespace {
// The normal goes through its own matrix and is left unnormalised; the fragment shader does that
// after interpolation. World position is passed on because lighting, shadows and fog are all
// worked out in world space.
constexpr const char* kVertex = R"(#version 330 core
in vec3 aPosition;
in vec3 aNormal;
in vec2 aUv;
in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uView;
uniform mat4 uProjection;
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    gl_Position = uProjection * (uView * world);
    vWorldPos = world.xyz;
    vNormal = mat3(uNormalMatrix) * aNormal;
    vUv = aUv;
    vColor = aColor;
}
)";

// Light wraps the diffuse term past the terminator: a dot of 0 still gives 0.2 / 1.2, about 0.17,
// and it reaches 0 at -0.2, while the highlight is cut off below 0. A point light at half its
// range keeps 0.75 * 0.75, about 0.56. FogFactor is the share of the surface colour that remains,
// so linear fog from 0 to 300 leaves 0.75 at distance 75. A zero normal is replaced by the
// direction to the sun, which avoids a division by zero. The array sizes must match
// SceneLighting::MaxLights.
constexpr const char* kFragment = R"(#version 330 core
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform int uLit;
uniform float uGlossiness;
uniform vec3 uCameraPos;
uniform int uHasSun;
uniform vec3 uSunToLight;
uniform vec3 uSunColor;
uniform int uLightCount;
uniform vec4 uLightPos[4];    // w = 1: point light position; w = 0: direction towards the light
uniform vec4 uLightColor[4];  // a: range
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogParams;  // start, end, density
uniform sampler2DShadow uShadowMap;
uniform int uShadowMode;  // 0 none, 1 hard, 2 soft
uniform int uReceiveShadows;
uniform mat4 uWorldToShadow;
uniform vec4 uShadowParams;  // texel in uv, normal offset (world), strength, distance
uniform vec3 uCameraForward;
out vec4 fragColor;

const float kWrap = 0.2;

vec3 Light(vec3 n, vec3 v, vec3 l, vec3 color) {
    float diffuse = max((dot(n, l) + kWrap) / (1.0 + kWrap), 0.0);
    vec3 h = normalize(l + v);
    float power = exp2(1.0 + 10.0 * uGlossiness);
    float specular = uGlossiness * pow(max(dot(n, h), 0.0), power) * step(0.0, dot(n, l));
    return color * diffuse + color * specular;
}

float FogFactor(float d) {
    if (uFogMode == 1) {
        float range = uFogParams.y - uFogParams.x;
        if (range == 0.0) return d < uFogParams.y ? 1.0 : 0.0;
        return clamp((uFogParams.y - d) / range, 0.0, 1.0);
    }
    if (uFogMode == 2) return clamp(exp(-uFogParams.z * d), 0.0, 1.0);
    float x = uFogParams.z * d;
    return clamp(exp(-x * x), 0.0, 1.0);
}

// How much of the sun reaches this pixel: 1 in full light, 1 - strength in full shadow. The
// lookup starts a little above the surface, more where the light grazes it (no acne), and the
// shadows fade out over the last tenth of the shadow distance instead of ending at a line.
float SunVisibility(vec3 n) {
    if (uShadowMode == 0 || uReceiveShadows == 0) return 1.0;
    float viewDepth = dot(vWorldPos - uCameraPos, uCameraForward);
    float fade = clamp((uShadowParams.w - viewDepth) / (0.1 * uShadowParams.w), 0.0, 1.0);
    if (fade <= 0.0) return 1.0;
    float grazing = 1.0 - clamp(dot(n, uSunToLight), 0.0, 1.0);
    vec3 p = vWorldPos + n * uShadowParams.y * (1.0 + 2.0 * grazing);
    vec3 c = (uWorldToShadow * vec4(p, 1.0)).xyz * 0.5 + 0.5;
    if (c.z >= 1.0) return 1.0;
    float lit;
    if (uShadowMode == 1) {
        lit = texture(uShadowMap, c);
    } else {
        // 3 x 3 bilinear comparisons, 1.25 texels apart: a soft edge about four texels wide.
        lit = 0.0;
        float step = 1.25 * uShadowParams.x;
        for (int y = -1; y <= 1; ++y)
            for (int x = -1; x <= 1; ++x) lit += texture(uShadowMap, c + vec3(x, y, 0) * step);
        lit /= 9.0;
    }
    return 1.0 - uShadowParams.z * fade * (1.0 - lit);
}

void main() {
    vec4 albedo = uColor * texture(uMainTex, vUv) * vColor;
    vec3 rgb = albedo.rgb;
    if (uLit == 1) {
        float len = length(vNormal);
        vec3 n = len > 1e-6 ? vNormal / len : uSunToLight;
        vec3 v = normalize(uCameraPos - vWorldPos);
        vec3 ambient = n.y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y)
                                  : mix(uAmbientEquator, uAmbientGround, -n.y);
        vec3 light = ambient;
        if (uHasSun == 1) light += Light(n, v, uSunToLight, uSunColor) * SunVisibility(n);
        for (int i = 0; i < uLightCount; ++i) {
            vec3 l = uLightPos[i].xyz;
            float attenuation = 1.0;
            if (uLightPos[i].w > 0.5) {
                vec3 toLight = uLightPos[i].xyz - vWorldPos;
                float d2 = dot(toLight, toLight) / (uLightColor[i].a * uLightColor[i].a);
                float f = clamp(1.0 - d2, 0.0, 1.0);
                attenuation = f * f;
                l = normalize(toLight);
            }
            light += Light(n, v, l, uLightColor[i].rgb) * attenuation;
        }
        rgb = albedo.rgb * light;
    }
    if (uFogMode != 0) rgb = mix(uFogColor, rgb, FogFactor(distance(vWorldPos, uCameraPos)));
    fragColor = vec4(rgb, albedo.a);
}
)";

// Drops alpha, for uniforms declared as vec3.
Vector3 Rgb(const Color& c) {
    return {c.r, c.g, c.b};
}

// A property from the renderer's block when it has one, else from the material.
Color ColorOf(const MaterialPropertyBlock& block, const Material& m, const char* name) {
    // The choice is made per property: a block that sets just _Color leaves texture and glossiness
    // to the material.
    return block.HasColor(name) ? block.GetColor(name) : m.GetColor(name);
}
float FloatOf(const MaterialPropertyBlock& block, const Material& m, const char* name) {
    return block.HasFloat(name) ? block.GetFloat(name) : m.GetFloat(name);
}
std::shared_ptr<Texture> TextureOf(const MaterialPropertyBlock& block, const Material& m, const char* name) {
    return block.HasTexture(name) ? block.GetTexture(name) : m.GetTexture(name);
}
}  // namespace

ScenePass::ScenePass() : _shader("mesh", kVertex, kFragment) {}

void ScenePass::Begin(const RenderView& view, const SceneLighting& lighting, const SunShadow& shadow,
                      GLuint shadowMap) {
    // glUniform calls write to the program in use, so this has to come before every Set.
    _shader.Use();
    _shader.Set("uView", view.worldToCamera);
    _shader.Set("uProjection", view.projection);
    _shader.Set("uCameraPos", view.camera ? view.camera->transform().Position() : Vector3::zero);
    // Unit 0 is for the material texture, which Draw binds for each slot; unit 1 holds the shadow
    // map.
    _shader.Set("uMainTex", 0);
    _shader.Set("uHasSun", lighting.hasSun ? 1 : 0);
    // The shader wants the direction towards the light: a sun shining along (0, -1, 0) becomes (0,
    // 1, 0).
    _shader.Set("uSunToLight", -lighting.sunDirection.Normalized());
    _shader.Set("uSunColor", Rgb(lighting.sunColor));
    _shader.Set("uLightCount", lighting.lightCount);
    // Entries past lightCount may keep values from an earlier view; the shader's loop stops at
    // uLightCount and does not read them.
    for (int i = 0; i < lighting.lightCount; ++i) {
        const SceneLighting::ExtraLight& l = lighting.lights[static_cast<std::size_t>(i)];
        // w tells the shader which kind it is: 1 marks a position, 0 a direction, negated here to
        // point towards the light.
        const Vector4 pos =
            l.point
                ? Vector4(l.positionOrDirection.x, l.positionOrDirection.y, l.positionOrDirection.z, 1.0f)
                : Vector4(-l.positionOrDirection.x, -l.positionOrDirection.y, -l.positionOrDirection.z, 0.0f);
        // Literal names: the shader's location cache keys on the name's address.
        static constexpr const char* kPos[SceneLighting::MaxLights] = {"uLightPos[0]", "uLightPos[1]",
                                                                       "uLightPos[2]", "uLightPos[3]"};
        static constexpr const char* kColor[SceneLighting::MaxLights] = {"uLightColor[0]", "uLightColor[1]",
                                                                         "uLightColor[2]", "uLightColor[3]"};
        _shader.Set(kPos[i], pos);
        // The range travels in the alpha channel. The shader divides by its square, so it is kept
        // at 0.001 or more.
        _shader.Set(kColor[i], Vector4(l.color.r, l.color.g, l.color.b, std::max(l.range, 1e-3f)));
    }
    _shader.Set("uAmbientSky", Rgb(lighting.ambientSky));
    _shader.Set("uAmbientEquator", Rgb(lighting.ambientEquator));
    _shader.Set("uAmbientGround", Rgb(lighting.ambientGround));
    _shader.Set("uFogMode", lighting.fogMode);
    _shader.Set("uFogColor", Rgb(lighting.fogColor));
    // Packed in the order FogFactor reads them: x start, y end, z density.
    _shader.Set("uFogParams", Vector3(lighting.fogStart, lighting.fogEnd, lighting.fogDensity));

    // The shadow map stays bound to its unit even without shadows: a comparing sampler must
    // always read a depth texture.
    _shader.Set("uShadowMap", 1);
    TextureCache::Bind(shadowMap, 1);
    _shader.Set("uShadowMode", shadow.on ? (shadow.soft ? 2 : 1) : 0);
    _shader.Set("uWorldToShadow", shadow.worldToShadow);
    // The order matches the shader's x, y, z, w. The distance is a divisor in the shadow fade,
    // which is reached only when the shadow mode is not 0.
    _shader.Set("uShadowParams", Vector4(shadow.texelUv, shadow.normalOffset, shadow.strength, shadow.distance));
    // The shadow fade measures depth along this direction, while fog uses the straight distance to
    // the camera.
    _shader.Set("uCameraForward", view.camera ? view.camera->transform().Forward() : Vector3::forward);
}

// Handles one half of the view's items, in the order the list holds them; nothing is sorted here.
void ScenePass::Draw(const RenderView& view, bool transparent, MeshCache& meshes, TextureCache& textures,
                     std::int64_t frame) {
    // Another pass may have put its own program in use since Begin. The uniforms set there are
    // still in this one.
    _shader.Use();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Built from the same matrices the vertex shader applies, so the test matches what can reach
    // the screen.
    const Frustum frustum(view.projection * view.worldToCamera);
    for (const DrawItem& item : view.items) {
        // A mesh without submeshes must be skipped: the clamp to subMeshes - 1 below would give
        // index -1.
        if (item.transparent != transparent || !item.mesh || item.mesh->SubMeshCount() == 0) continue;
        const Renderer& renderer = *item.renderer;
        const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
        // Skinned renderers are exempt, because these bounds come from the mesh alone and blend
        // shape weights can push vertices outside them.
        if (!skinned && !frustum.Intersects(Frustum::WorldBounds(item.mesh->bounds(), item.localToWorld))) {
            ++culled;
            continue;
        }
        // Fetched after culling, so an off-screen mesh costs no upload.
        const GpuMesh& gpu =
            skinned ? meshes.GetPosed(*skinned, item.mesh, frame) : meshes.Get(item.mesh, frame);

        _shader.Set("uModel", item.localToWorld);
        // The inverse transpose keeps normals perpendicular under uneven scale. With scale (2, 1,
        // 1), the normal (1, 1, 0) becomes (0.5, 1, 0), still at right angles to the surface
        // direction (1, -1, 0), now (2, -1, 0).
        _shader.Set("uNormalMatrix", item.localToWorld.Inverse().Transpose());
        // Items in the transparent half take no sun shadows, whatever their renderer says.
        _shader.Set("uReceiveShadows", !transparent && renderer.ReceiveShadows() ? 1 : 0);
        // Set for each item because a mirroring transform reverses the winding, and back-face
        // culling would then remove the visible side.
        glFrontFace(FrontFaceUnder(item.localToWorld));

        const MaterialPropertyBlock& block = renderer.PropertyBlock();
        const auto& materials = renderer.SharedMaterials();
        const int subMeshes = item.mesh->SubMeshCount();
        // Materials drive the loop: a submesh with no slot of its own, or an empty one, is not
        // drawn.
        for (std::size_t slot = 0; slot < materials.size(); ++slot) {
            const Material* material = materials[slot].get();
            if (!material) continue;
            // Extra materials draw the last submesh again: with 3 materials and 2 submeshes, slot
            // 2 maps to submesh 1.
            const SubMeshDescriptor sub =
                item.mesh->GetSubMesh(std::min(static_cast<int>(slot), subMeshes - 1));
            if (sub.indexCount == 0) continue;

            std::shared_ptr<Texture> texture = TextureOf(block, *material, "_MainTex");
            // Sampling a texture while rendering into it is undefined in GL, so a material showing
            // the view's own target is drawn as if it had no texture. This clears just the local
            // pointer, not the material.
            if (texture && view.target && texture.get() == static_cast<const Texture*>(view.target.get()))
                texture.reset();
            TextureCache::Bind(textures.Resolve(texture), 0);
            _shader.Set("uColor", ColorOf(block, *material, "_Color"));
            _shader.Set("uLit", material->Kind() == ShaderKind::Lit ? 1 : 0);
            _shader.Set("uGlossiness", FloatOf(block, *material, "_Glossiness"));

            // Decided per slot, so an item in the opaque half can still blend one of its
            // materials.
            const bool blend =
                transparent || material->IsTransparent() || material->Kind() == ShaderKind::Transparent;
            if (blend) {
                glEnable(GL_BLEND);
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                // A blended surface leaves depth untouched, so that it does not hide things drawn
                // behind it later.
                glDepthMask(GL_FALSE);
            } else {
                // Both states are set again here because the previous slot may have been a blended
                // one.
                glDisable(GL_BLEND);
                glDepthMask(GL_TRUE);
            }
            gpu.Draw(sub.indexStart, sub.indexCount);
            ++drawCalls;
        }
    }
    // The last slot may have left depth writes off, which would also stop a later glClear from
    // clearing depth.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Puts back clockwise as the front face, so the last item's winding does not carry over into
    // what is drawn next.
    glFrontFace(GL_CW);
}

}  // namespace engine::gl
