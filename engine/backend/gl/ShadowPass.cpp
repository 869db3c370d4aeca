#include "engine/backend/gl/ShadowPass.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/backend/gl/FrustumCulling.h"
#include "engine/backend/gl/MeshCache.h"
#include "engine/backend/gl/SceneLighting.h"
#include "engine/backend/gl/Winding.h"
#include "engine/render/Camera.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine::gl {

namespace {
constexpr const char* kVertex = R"(#version 330 core
in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uWorldToShadow;
void main() {
    gl_Position = uWorldToShadow * (uModel * vec4(aPosition, 1.0));
}
)";

constexpr const char* kFragment = R"(#version 330 core
void main() {}
)";

constexpr int kLowestQualityWithShadows = 2;

bool Opaque(const Material& m) {
    return !m.IsTransparent() && m.Kind() != ShaderKind::Transparent;
}

bool AnyOpaqueMaterial(const Renderer& r) {
    return std::any_of(r.SharedMaterials().begin(), r.SharedMaterials().end(),
                       [](const auto& m) { return m && Opaque(*m); });
}
}  // namespace

ShadowPass::ShadowPass() : _shader("shadow depth", kVertex, kFragment) {
    GLint previousFbo = 0, previousTexture = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFbo);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);

    glGenTextures(1, &_depth);
    glBindTexture(GL_TEXTURE_2D, _depth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, MapSize, MapSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // Linear filtering of a comparing sampler blends the four nearest comparisons: each tap of the
    // soft kernel is already a small smooth step.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const GLfloat farDepth[4] = {1.0f, 1.0f, 1.0f, 1.0f};  // outside the map nothing casts
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, farDepth);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);

    glGenFramebuffers(1, &_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glClearDepth(1.0);
    glClear(GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFbo));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        glDeleteFramebuffers(1, &_fbo);
        glDeleteTextures(1, &_depth);
        throw std::runtime_error(fmt::format("shadow map framebuffer incomplete: 0x{:x}", status));
    }
}

ShadowPass::~ShadowPass() {
    glDeleteFramebuffers(1, &_fbo);
    glDeleteTextures(1, &_depth);
}

SunShadow ShadowPass::Render(const RenderView& view, const SceneLighting& lighting, MeshCache& meshes,
                             std::int64_t frame) {
    SunShadow out;
    if (!lighting.hasSun || lighting.sunShadows == LightShadows::None || !(lighting.sunShadowStrength > 0.0f) ||
        !view.camera || QualitySettings::GetQualityLevel() < kLowestQualityWithShadows)
        return out;
    const float distance = QualitySettings::ShadowDistance();
    if (!(distance > 0.0f)) return out;

    const Matrix4x4 viewProjection = view.projection * view.worldToCamera;
    const Frustum cameraFrustum(viewProjection);
    _receivers.clear();
    _casters.clear();
    for (const DrawItem& item : view.items) {
        if (item.transparent || !item.mesh || item.mesh->SubMeshCount() == 0) continue;
        const Renderer& renderer = *item.renderer;
        if (!AnyOpaqueMaterial(renderer)) continue;
        const Bounds world = Frustum::WorldBounds(item.mesh->bounds(), item.localToWorld);
        if (renderer.CastShadows()) _casters.push_back(world);
        if (renderer.ReceiveShadows() && cameraFrustum.Intersects(world)) _receivers.push_back(world);
    }

    ShadowFitInput fit;
    fit.cameraViewProjection = viewProjection;
    fit.nearClip = view.camera->NearClipPlane();
    fit.farClip = view.camera->FarClipPlane();
    fit.shadowDistance = distance;
    fit.sunDirection = lighting.sunDirection;
    fit.mapSize = MapSize;
    fit.receivers = _receivers;
    fit.casters = _casters;
    const std::optional<ShadowBox> box = FitShadowBox(fit);
    if (!box) return out;

    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, MapSize, MapSize);
    glDepthMask(GL_TRUE);
    glClearDepth(1.0);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    _shader.Use();
    _shader.Set("uWorldToShadow", box->worldToShadow);

    const Frustum shadowFrustum(box->worldToShadow);
    for (const DrawItem& item : view.items) {
        if (item.transparent || !item.mesh || item.mesh->SubMeshCount() == 0) continue;
        const Renderer& renderer = *item.renderer;
        if (!renderer.CastShadows()) continue;
        const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
        if (!skinned && !shadowFrustum.Intersects(Frustum::WorldBounds(item.mesh->bounds(), item.localToWorld)))
            continue;
        const GpuMesh* gpu = nullptr;
        const auto& materials = renderer.SharedMaterials();
        const int subMeshes = item.mesh->SubMeshCount();
        for (std::size_t slot = 0; slot < materials.size(); ++slot) {
            if (!materials[slot] || !Opaque(*materials[slot])) continue;
            const SubMeshDescriptor sub = item.mesh->GetSubMesh(std::min(static_cast<int>(slot), subMeshes - 1));
            if (sub.indexCount == 0) continue;
            if (!gpu) {
                gpu = skinned ? &meshes.GetPosed(*skinned, item.mesh, frame) : &meshes.Get(item.mesh, frame);
                _shader.Set("uModel", item.localToWorld);
                glFrontFace(FrontFaceUnder(item.localToWorld));
            }
            gpu->Draw(sub.indexStart, sub.indexCount);
            ++drawCalls;
        }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glFrontFace(GL_CW);

    out.on = true;
    out.soft = lighting.sunShadows == LightShadows::Soft;
    out.worldToShadow = box->worldToShadow;
    out.texelUv = 1.0f / static_cast<float>(MapSize);
    out.normalOffset = box->texelSize * 1.5f;
    out.strength = lighting.sunShadowStrength;
    out.distance = distance;
    return out;
}

}  // namespace engine::gl
