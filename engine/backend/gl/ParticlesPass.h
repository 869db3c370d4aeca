#pragma once
// Draws the particles of every active and enabled ParticleSystem whose layer the camera's
// culling mask holds, after the transparent meshes.
//
// - Each particle is a camera-facing quad of its size (the diameter, world units) in its colour,
//   shaded as a soft round spot (full inside 60 % of the radius, fading to the edge), alpha
//   blended. All particles of the view are sorted back to front by view depth, so overlapping
//   systems blend correctly.
// - Trails are ribbons through the trail points (oldest first) to the particle, facing the
//   camera, of the particle's trail width and trail colour; each point fades out with its age
//   over the trail lifetime, and the ribbon's edges are soft. Trails are drawn before the
//   particle quads.
// - Local simulation space is turned into world space with the system's transform.
// Geometry is built on the CPU and streamed each frame; there is no particle texture in the
// model, so none is sampled.

#include <cstdint>
#include <vector>

#include "engine/backend/gl/GlShader.h"
#include "engine/backend/gl/VertexStream.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
struct RenderView;
}

namespace engine::gl {

class ParticlesPass {
public:
    ParticlesPass();
    ~ParticlesPass();
    ParticlesPass(const ParticlesPass&) = delete;
    ParticlesPass& operator=(const ParticlesPass&) = delete;

    void Draw(const RenderView& view);

    int drawCalls = 0;
    // Particles drawn by the last Draw.
    int particlesDrawn = 0;

private:
    struct Vertex {
        float position[3];
        float uv[2];
        float color[4];
    };
    struct Sprite {
        Vector3 position;
        float size;
        Color color;
        float depth;
    };
    void Upload(const std::vector<Vertex>& vertices);

    GlShader _shader;
    VertexStream _stream{sizeof(Vertex)};
    std::vector<Sprite> _sprites;
    std::vector<Vertex> _trails;
    std::vector<Vertex> _quads;
};

}  // namespace engine::gl
