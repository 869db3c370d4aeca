/*
 * Builds camera-facing geometry for the current world's particles and draws it in at most two
 * calls. Draw first collects sprites and trail triangles in world space from each visible system,
 * then sorts the sprites by depth and expands them into quads. Both lists go through Upload to the
 * same stream and shader, trails first. The vectors are members, cleared on each use, so their
 * capacity carries over between frames.
 */
#include "engine/backend/gl/ParticlesPass.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/IRenderBackend.h"

namespace engine::gl {

namespace {
// Positions arrive in world space, so there is no model matrix.
constexpr const char* kVertex = R"(#version 330 core
in vec3 aPosition;
in vec2 aUv;
in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// vUv runs from -1 to 1 across a quad, so its length is the distance from the centre: 0.8 gives a
// falloff of 0.5, and the corners, at about 1.41, are discarded. Trail vertices have v = 0, so a
// ribbon fades towards its two sides but not along its length.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float r = length(vUv);
    float falloff = 1.0 - smoothstep(0.6, 1.0, r);
    if (falloff <= 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * falloff);
}
)";

}  // namespace

ParticlesPass::ParticlesPass() : _shader("particles", kVertex, kFragment) {
    _stream.Attribute(Attribute::Position, 3, offsetof(Vertex, position));
    _stream.Attribute(Attribute::Uv, 2, offsetof(Vertex, uv));
    _stream.Attribute(Attribute::Color, 4, offsetof(Vertex, color));
}

ParticlesPass::~ParticlesPass() = default;

void ParticlesPass::Upload(const std::vector<Vertex>& vertices) {
    _stream.Draw(vertices.data(), vertices.size());
    ++drawCalls;
}

void ParticlesPass::Draw(const RenderView& view) {
    // Reset before the early returns, so a view without a camera or world reports 0. drawCalls is
    // not reset here; it keeps adding up.
    particlesDrawn = 0;
    if (!view.camera) return;
    World* world = World::TryCurrent();
    if (!world) return;
    const Transform& eye = view.camera->transform();
    const Vector3 eyePos = eye.Position(), forward = eye.Forward(), right = eye.Right(), up = eye.Up();
    const LayerMask mask = view.camera->CullingMask();

    _sprites.clear();
    _trails.clear();
    const auto vertex = [](const Vector3& p, float u, float v, const Color& c) {
        return Vertex{{p.x, p.y, p.z}, {u, v}, {c.r, c.g, c.b, c.a}};
    };
    for (const ParticleSystem* system : world->FindObjectsOfType<ParticleSystem>()) {
        if (!system->IsActiveAndEnabled() || !mask.Contains(system->gameObject().Layer())) continue;
        const bool local = system->Main().simulationSpace == ParticleSystemSimulationSpace::Local;
        const Matrix4x4& toWorld = system->transform().LocalToWorldMatrix();
        // Particles in world space pass through unchanged; the system's transform applies just to
        // local simulation.
        const auto world3 = [&](const Vector3& p) { return local ? toWorld.MultiplyPoint3x4(p) : p; };
        for (const Particle& p : system->Particles()) {
            const Vector3 centre = world3(p.position);
            // Depth is measured along the view direction, not as a distance: with the eye at the
            // origin looking down +z, a centre at (3, 0, 5) has depth 5.
            _sprites.push_back({centre, p.size, p.color, Vector3::Dot(centre - eyePos, forward)});
            if (p.trailCount == 0 || p.trailWidth <= 0.0f) continue;
            // Ribbon through the trail points to the particle, each point faded by its age.
            const float life = p.trailLifetime > 0.0f ? p.trailLifetime : 1.0f;
            // One place more than the trail can hold, for the particle itself as the ribbon's end.
            Vector3 points[Particle::kMaxTrailPoints + 1];
            float alpha[Particle::kMaxTrailPoints + 1];
            int n = 0;
            for (int i = 0; i < p.trailCount && i < Particle::kMaxTrailPoints; ++i) {
                const TrailPoint& tp = p.trail[static_cast<std::size_t>(i)];
                points[n] = world3(tp.position);
                // With a lifetime of 2, a point aged 0.5 gets 0.75. A lifetime of 0 or less was
                // replaced by 1 above, which avoids dividing by zero.
                alpha[n++] = std::clamp(1.0f - tp.age / life, 0.0f, 1.0f);
            }
            points[n] = centre;
            alpha[n++] = 1.0f;
            const float half = p.trailWidth * 0.5f;
            for (int i = 0; i + 1 < n; ++i) {
                const Vector3 a = points[i], b = points[i + 1];
                // The cross product is perpendicular to both the segment and the line from its
                // midpoint to the eye, so the ribbon turns its flat side to the camera.
                Vector3 side = Vector3::Cross(b - a, eyePos - (a + b) * 0.5f);
                // A segment of no length, or one pointing straight at the eye, has no usable side
                // vector and is left out.
                if (side.SqrMagnitude() < 1e-12f) continue;
                side = side.Normalized() * half;
                Color ca = p.trailColor, cb = p.trailColor;
                ca.a *= alpha[i];
                cb.a *= alpha[i + 1];
                const Vertex v0 = vertex(a - side, -1, 0, ca), v1 = vertex(a + side, 1, 0, ca);
                const Vertex v2 = vertex(b + side, 1, 0, cb), v3 = vertex(b - side, -1, 0, cb);
                _trails.insert(_trails.end(), {v0, v1, v2, v0, v2, v3});
            }
        }
    }
    // A trail is built just after its particle's sprite is added, so no sprites means no trails
    // either.
    if (_sprites.empty()) return;

    std::sort(_sprites.begin(), _sprites.end(),
              [](const Sprite& a, const Sprite& b) { return a.depth > b.depth; });
    _quads.clear();
    for (const Sprite& s : _sprites) {
        // Drops particles whose centre is level with the eye or behind it; they are not counted in
        // particlesDrawn.
        if (s.depth <= 0.0f) continue;
        // The size is a diameter, so each corner lies half of it from the centre along both axes.
        const Vector3 r = right * (s.size * 0.5f), u = up * (s.size * 0.5f);
        const Vertex v0 = vertex(s.position - r - u, -1, -1, s.color),
                     v1 = vertex(s.position - r + u, -1, 1, s.color);
        const Vertex v2 = vertex(s.position + r + u, 1, 1, s.color),
                     v3 = vertex(s.position + r - u, 1, -1, s.color);
        _quads.insert(_quads.end(), {v0, v1, v2, v0, v2, v3});
        ++particlesDrawn;
    }

    _shader.Use();
    _shader.Set("uViewProjection", view.projection * view.worldToCamera);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Particles are still hidden by nearer geometry but write no depth; otherwise a quad's soft
    // edge could block what is drawn after it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so the target's coverage is kept: 0.5 over an opaque 1 stays 1,
    // where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (!_trails.empty()) Upload(_trails);
    if (!_quads.empty()) Upload(_quads);
    glDisable(GL_BLEND);
    // Depth writes must be back on, since glClear obeys the mask as well.
    glDepthMask(GL_TRUE);
}

}  // namespace engine::gl
