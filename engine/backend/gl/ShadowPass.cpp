/*
 * Draws the depth of opaque casters as the sun sees them and returns what is needed to sample it.
 * Render gathers receiver and caster bounds, has FitShadowBox place the map, then ListCasters
 * picks and keys the casters. One camera per frame keeps the casters that hold still in _stillMap,
 * which is redrawn only when their keys or the box change; moving casters go on top of a copy in
 * _map. Other cameras draw all their casters into _map. _sampled names the texture with the latest
 * result, which a later camera's Render replaces.
 */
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
    _map = CreateTarget();
    // A throw from a constructor skips the destructor, so the first target has to be freed by hand
    // if the second fails.
    try {
        _stillMap = CreateTarget();
    } catch (...) {
        DestroyTarget(_map);
        throw;
    }
    _sampled = _map.texture;
}

ShadowPass::~ShadowPass() {
    DestroyTarget(_map);
    DestroyTarget(_stillMap);
}

// Leaves the caller's framebuffer and 2D texture bindings as they were, on failure too: both are
// restored before the status is tested and the target freed.
ShadowPass::DepthTarget ShadowPass::CreateTarget() {
    GLint previousFbo = 0, previousTexture = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFbo);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);

    DepthTarget target;
    glGenTextures(1, &target.texture);
    glBindTexture(GL_TEXTURE_2D, target.texture);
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
    // Sampling returns the outcome of reference <= stored depth rather than the depth itself:
    // against a stored 0.4, a reference of 0.3 gives 1 (lit) and 0.5 gives 0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);

    glGenFramebuffers(1, &target.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, target.texture, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glClearDepth(1.0);
    glClear(GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFbo));
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        DestroyTarget(target);
        throw std::runtime_error(fmt::format("shadow map framebuffer incomplete: 0x{:x}", status));
    }
    return target;
}

// Zeroes the handles after deleting, so a second call on the same target does nothing.
void ShadowPass::DestroyTarget(DepthTarget& target) {
    if (target.fbo) glDeleteFramebuffers(1, &target.fbo);
    if (target.texture) glDeleteTextures(1, &target.texture);
    target = {};
}

// Sets the state shared by the depth draws but does not clear, so Render can draw over copied
// depth. It has to come before a clear: glClear obeys the scissor test and the depth mask set
// here.
void ShadowPass::BeginDepthDraw(const DepthTarget& target, const Matrix4x4& worldToShadow) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, MapSize, MapSize);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the sun, more on steep slopes, so that a lit surface does
    // not shadow itself through rounding.
    glPolygonOffset(1.5f, 2.0f);
    _shader.Use();
    _shader.Set("uWorldToShadow", worldToShadow);
}

// The casters whose bounds reach into the map, each with what decides the depth it draws.
void ShadowPass::ListCasters(const RenderView& view, const Matrix4x4& worldToShadow) {
    // Each entry points into view.items, so the list is good only while that view's items stay in
    // place.
    _casters.clear();
    const Frustum shadowFrustum(worldToShadow);
    for (const DrawItem& item : view.items) {
        if (item.transparent || !item.mesh || item.mesh->SubMeshCount() == 0) continue;
        const Renderer& renderer = *item.renderer;
        if (!renderer.CastShadows()) continue;
        const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
        // Skinned meshes skip this test, since a pose can carry vertices outside the mesh's own
        // bounds.
        if (!skinned && !shadowFrustum.Intersects(Frustum::WorldBounds(item.mesh->bounds(), item.localToWorld)))
            continue;
        CasterKey key;
        key.renderer = renderer.InstanceId();
        key.mesh = item.mesh->AssetId();
        key.version = item.mesh->Version();
        key.pose = skinned ? skinned->PoseVersion() : 0;
        key.localToWorld = item.localToWorld;
        // The ranges take part in the key so that a slot turning transparent or empty changes it
        // even when mesh and transform do not. With 2 submeshes and 3 opaque materials, slots 0,
        // 1, 2 mix the ranges of submeshes 0, 1, 1.
        std::uint64_t hash = 1469598103934665603ull;  // FNV-1a over the drawn index ranges
        const auto mix = [&](std::uint64_t v) { hash = (hash ^ v) * 1099511628211ull; };
        const auto& materials = renderer.SharedMaterials();
        const int subMeshes = item.mesh->SubMeshCount();
        bool any = false;
        for (std::size_t slot = 0; slot < materials.size(); ++slot) {
            if (!materials[slot] || !Opaque(*materials[slot])) continue;
            const SubMeshDescriptor sub = item.mesh->GetSubMesh(std::min(static_cast<int>(slot), subMeshes - 1));
            if (sub.indexCount == 0) continue;
            mix(sub.indexStart);
            mix(sub.indexCount);
            any = true;
        }
        if (!any) continue;
        key.subMeshes = hash;
        _casters.push_back({&item, key});
    }
}

// Repeats the slot rules of ListCasters. The two loops must stay alike, or the key's hash would no
// longer describe what is drawn and a stale still map could be kept.
void ShadowPass::DrawCaster(const DrawItem& item, MeshCache& meshes, std::int64_t frame) {
    const Renderer& renderer = *item.renderer;
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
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

// The still-caster map serves one camera a frame: the first drawn with shadows.
bool ShadowPass::ServesCache(const RenderView& view, std::int64_t frame) {
    const std::uint64_t camera = view.camera->InstanceId();
    // If cameras A and B draw in frame 7 in that order, A gets true and B false; A rendering again
    // in frame 7 still gets true.
    if (frame != _cacheFrame) {
        _cacheFrame = frame;
        _cacheCamera = camera;
        return true;
    }
    return camera == _cacheCamera;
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
    _casterBounds.clear();
    for (const DrawItem& item : view.items) {
        if (item.transparent || !item.mesh || item.mesh->SubMeshCount() == 0) continue;
        const Renderer& renderer = *item.renderer;
        if (!AnyOpaqueMaterial(renderer)) continue;
        const Bounds world = Frustum::WorldBounds(item.mesh->bounds(), item.localToWorld);
        // Casters are kept even outside the camera's view, since their shadows can fall into it;
        // receivers matter only where the camera sees them.
        if (renderer.CastShadows()) _casterBounds.push_back(world);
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
    fit.casters = _casterBounds;
    const std::optional<ShadowBox> box = FitShadowBox(fit);
    if (!box) return out;

    ListCasters(view, box->worldToShadow);
    // ServesCache is asked only once a box exists, so a camera without shadows does not use up the
    // frame's claim on the still map.
    if (!ServesCache(view, frame)) {
        BeginDepthDraw(_map, box->worldToShadow);
        glClearDepth(1.0);
        glClear(GL_DEPTH_BUFFER_BIT);
        for (const Caster& caster : _casters) DrawCaster(*caster.item, meshes, frame);
        _sampled = _map.texture;
    } else {
        _keys.clear();
        for (const Caster& caster : _casters) _keys.push_back(caster.key);
        _stillCasters.Update(_keys, _still);
        _stillKeys.clear();
        for (std::size_t i = 0; i < _casters.size(); ++i)
            if (_still[i]) _stillKeys.push_back(_keys[i]);

        // Depth drawn for another box cannot be reused, because its texels lie elsewhere in the
        // world.
        if (!_kept || !(_keptBox == box->worldToShadow) || _keptKeys != _stillKeys) {
            BeginDepthDraw(_stillMap, box->worldToShadow);
            glClearDepth(1.0);
            glClear(GL_DEPTH_BUFFER_BIT);
            for (std::size_t i = 0; i < _casters.size(); ++i)
                if (_still[i]) DrawCaster(*_casters[i].item, meshes, frame);
            _keptKeys = _stillKeys;
            _keptBox = box->worldToShadow;
            _kept = true;
            ++stillRedraws;
        }

        // With no casters at all, 0 < 0 is false, so the cleared still map is sampled.
        const bool anyMoving = _stillKeys.size() < _casters.size();
        if (!anyMoving) {
            _sampled = _stillMap.texture;
        } else {
            if (_stillKeys.empty()) {
                BeginDepthDraw(_map, box->worldToShadow);
                glClearDepth(1.0);
                glClear(GL_DEPTH_BUFFER_BIT);
            } else {
                // Start from the still casters' depth, then test the moving ones against it, so
                // the nearer surface wins. A depth blit needs matching formats and GL_NEAREST;
                // both targets come from CreateTarget. The scissor test would cut the copy, hence
                // it goes off first.
                glBindFramebuffer(GL_READ_FRAMEBUFFER, _stillMap.fbo);
                glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _map.fbo);
                glDisable(GL_SCISSOR_TEST);
                glBlitFramebuffer(0, 0, MapSize, MapSize, 0, 0, MapSize, MapSize, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
                BeginDepthDraw(_map, box->worldToShadow);
            }
            for (std::size_t i = 0; i < _casters.size(); ++i)
                if (!_still[i]) DrawCaster(*_casters[i].item, meshes, frame);
            _sampled = _map.texture;
        }
    }
    // Undoes the offset and any flipped winding for later passes. The framebuffer and viewport are
    // not put back, so the next pass must set its own.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glFrontFace(GL_CW);

    out.on = true;
    out.soft = lighting.sunShadows == LightShadows::Soft;
    out.worldToShadow = box->worldToShadow;
    out.texelUv = 1.0f / static_cast<float>(MapSize);
    // In world units: texels of 0.02 give an offset of 0.03.
    out.normalOffset = box->texelSize * 1.5f;
    out.strength = lighting.sunShadowStrength;
    out.distance = distance;
    return out;
}

}  // namespace engine::gl
