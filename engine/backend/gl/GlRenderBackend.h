#pragma once
// The OpenGL 3.3 backend of the render system: draws every RenderView it is given into the
// screen or the camera's render texture.
//
// A frame, as the render system drives it:
//   BeginFrame   the screen target follows Screen's size and is cleared to black (so a frame
//                without cameras shows black, not the previous frame);
//   RenderCamera for each enabled camera in depth order (and for Camera::Render() at any time):
//                the sun's shadow map for this camera (ShadowPass.h), then bind the target
//                (the screen framebuffer or the render texture's), set the viewport and
//                scissor to the camera's pixel rect, clear as its flags say (Skybox
//                without a RenderSettings skybox clears to the background colour), then opaque
//                meshes front to back, the sky, transparent meshes back to front, particles, and
//                the world-space and camera canvases this camera draws (UiPass.h);
//   EndFrame     the overlay canvases over the whole screen, then drop GPU copies of assets that
//                no longer exist.
// The window then calls Present(), which copies the frame into the window (PresentRect.h) and
// swaps. The screen is an offscreen framebuffer (see FrameBuffer.h), so LastFrame() can read the
// last completed frame at any moment.
//
// GL state: the backend sets what it needs before each pass and assumes nothing else touches
// the context. Every GL object lives in one of its caches or passes, all of which hold the
// context (GlContext.h) alive until they are gone.

#include <cstdint>
#include <memory>

#include "engine/backend/gl/FontAtlas.h"
#include "engine/backend/gl/FrameBuffer.h"
#include "engine/backend/gl/MeshCache.h"
#include "engine/backend/gl/ParticlesPass.h"
#include "engine/backend/gl/SceneLighting.h"
#include "engine/backend/gl/ScenePass.h"
#include "engine/backend/gl/ShadowPass.h"
#include "engine/backend/gl/Screenshot.h"
#include "engine/backend/gl/SkyColors.h"
#include "engine/backend/gl/SkyPass.h"
#include "engine/backend/gl/TextureCache.h"
#include "engine/backend/gl/UiPass.h"
#include "engine/render/IRenderBackend.h"

namespace engine::gl {

class GlContext;

class GlRenderBackend final : public IRenderBackend {
public:
    explicit GlRenderBackend(std::shared_ptr<GlContext> context);
    ~GlRenderBackend() override;

    void BeginFrame() override;
    void RenderCamera(const RenderView& view) override;
    void EndFrame() override;

    // Copies the last frame into the window and swaps buffers.
    void Present();
    // The screen's last frame (after EndFrame; before the first frame, transparent black).
    Image LastFrame();
    // Frames ended.
    std::int64_t FrameCount() const { return _frame; }

    struct Stats {
        int drawCalls = 0;                 // in the last frame
        int shadowDrawCalls = 0;           // of drawCalls, those of the shadow map
        int particles = 0;                 // drawn by the last camera that drew any
        int culled = 0;                    // meshes outside the frustums in the last frame
        std::uint64_t uploadedTexels = 0;  // since the backend was made
        std::size_t meshes = 0;
        std::size_t textures = 0;
    };
    Stats GetStats() const;

private:
    FrameBuffer& ScreenTarget();
    void Clear(const RenderView& view);

    std::shared_ptr<GlContext> _context;  // first member: destroyed last
    MeshCache _meshes;
    TextureCache _textures;
    SkyColors _skyColors;
    ScenePass _scene;
    ShadowPass _shadows;
    SkyPass _sky;
    ParticlesPass _particles;
    UiPass _ui;
    std::unique_ptr<FrameBuffer> _screen;
    std::int64_t _frame = 0;
    int _drawCallsLastFrame = 0;
    int _particlesDrawn = 0;
    int _culledLastFrame = 0;
    int _shadowDrawCallsLastFrame = 0;
};

}  // namespace engine::gl
