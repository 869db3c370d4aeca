/*
 * Draws the sky behind a finished scene by turning each uncovered pixel into a world direction and
 * colouring it. Draw builds an inverse view-projection without the camera's position, takes the
 * tinted gradient from SkyColors, binds the image or the white texture, and issues one triangle
 * with depth writes off. The depth state it changes is put back at the end, while blending and
 * culling stay off for whatever draws next.
 */
#include "engine/backend/gl/SkyPass.h"

#include "engine/backend/gl/TextureCache.h"
#include "engine/render/Camera.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/Material.h"

namespace engine::gl {

namespace {
// Vertex ids 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3), one triangle that covers the whole
// screen. With z equal to w its depth is 1, the far plane.
constexpr const char* kVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The gradient colours arrive already tinted, so uTint multiplies only the image. textureLod reads
// level 0 because u jumps from 1 to 0 behind the viewer, where automatic level selection would
// show a seam.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uSky;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec4 uTint;
uniform int uTextured;
uniform sampler2D uMainTex;
out vec4 fragColor;
const float PI = 3.14159265;
void main() {
    vec4 nearPoint = uInvViewProj * vec4(vNdc, -1.0, 1.0);
    vec4 farPoint = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    vec3 color;
    if (uTextured == 1) {
        vec2 uv = vec2(atan(dir.x, dir.z) / (2.0 * PI) + 0.5, asin(clamp(dir.y, -1.0, 1.0)) / PI + 0.5);
        color = textureLod(uMainTex, uv, 0.0).rgb * uTint.rgb;
    } else if (dir.y >= 0.0) {
        color = mix(uHorizon, uSky, pow(dir.y, 0.5));
    } else {
        color = mix(uHorizon, uGround, smoothstep(0.0, 0.3, -dir.y));
    }
    fragColor = vec4(color, 1.0);
}
)";

Vector3 Rgb(const Color& c) {
    return {c.r, c.g, c.b};
}
}  // namespace

SkyPass::SkyPass() : _shader("sky", kVertex, kFragment) {
    glGenVertexArrays(1, &_vao);
}

SkyPass::~SkyPass() {
    glDeleteVertexArrays(1, &_vao);
}

void SkyPass::Draw(const RenderView& view, Material& skybox, SkyColors& colors, TextureCache& textures) {
    Matrix4x4 rotation = view.worldToCamera;
    // Elements 12 to 14 are the translation; without them the sky stays put as the camera moves.
    rotation.m[12] = rotation.m[13] = rotation.m[14] = 0.0f;
    const float aspect = view.pixelRect.height > 0.0f ? view.pixelRect.width / view.pixelRect.height : 1.0f;
    const bool ortho = view.camera && view.camera->Orthographic();
    const float fov = view.camera && !ortho ? view.camera->FieldOfView() : 60.0f;
    const Matrix4x4 projection = Matrix4x4::Perspective(fov, aspect > 0.0f ? aspect : 1.0f, 0.3f, 1000.0f);

    const std::shared_ptr<Texture> texture = skybox.mainTexture();
    const SkyGradient g = colors.Of(skybox);
    _shader.Use();
    _shader.Set("uInvViewProj", (projection * rotation).Inverse());
    _shader.Set("uSky", Rgb(g.sky));
    _shader.Set("uHorizon", Rgb(g.horizon));
    _shader.Set("uGround", Rgb(g.ground));
    _shader.Set("uTint", SkyTint(skybox));
    _shader.Set("uTextured", texture ? 1 : 0);
    _shader.Set("uMainTex", 0);
    TextureCache::Bind(texture ? textures.Resolve(texture) : textures.White(), 0);

    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    // The triangle's depth of 1 equals that of a buffer cleared to 1, which GL_LESS would reject.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(_vao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Depth clears obey this mask too, so it has to be on again before the next one.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

}  // namespace engine::gl
