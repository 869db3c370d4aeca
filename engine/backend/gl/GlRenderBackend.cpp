/*
 * Draws each camera's view through a fixed series of passes into an offscreen screen target or a
 * render texture, then scales the screen target into the window. BeginFrame zeroes the passes'
 * counters, RenderCamera runs the passes, and EndFrame adds the overlays, saves the counters and
 * sweeps the caches, so the three belong in that order. The frame number, raised once in EndFrame,
 * is handed to the passes and the mesh cache.
 */
#include "engine/backend/gl/GlRenderBackend.h"

#include <cmath>

#include "engine/backend/gl/GlContext.h"
#include "engine/backend/gl/PresentRect.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace engine::gl {

namespace {
// Logs a missing font once per backend and passes the null on, so construction still succeeds.
std::shared_ptr<const FontFile> LoadFont() {
    std::string error;
    std::shared_ptr<const FontFile> font = FontFile::Load(error);
    if (!font) log::Error("{}", error);
    return font;
}
}  // namespace

// _ui is built from _textures, so _textures must stay declared before it in the class.
GlRenderBackend::GlRenderBackend(std::shared_ptr<GlContext> context)
    : _context(std::move(context)), _ui(_textures, LoadFont()) {}

GlRenderBackend::~GlRenderBackend() = default;

// Makes the target on first use and replaces it when Screen's size changes. The old pixels go with
// it, and references returned earlier then dangle, so callers fetch it anew each time.
FrameBuffer& GlRenderBackend::ScreenTarget() {
    const int w = Screen::Width(), h = Screen::Height();
    if (!_screen || _screen->Width() != w || _screen->Height() != h)
        _screen = std::make_unique<FrameBuffer>(w, h, 24);
    return *_screen;
}

void GlRenderBackend::BeginFrame() {
    FrameBuffer& screen = ScreenTarget();
    screen.Bind();
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, screen.Width(), screen.Height());
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // glClear skips the depth buffer while depth writes are masked off, so they are turned on
    // first.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _scene.drawCalls = _scene.culled = _shadows.drawCalls = _particles.drawCalls = _ui.drawCalls = 0;
}

// Clears only inside the scissor box that RenderCamera has set, so other cameras' areas of the
// same target survive. With a skybox present only depth is cleared here; the sky pass fills the
// colour later.
void GlRenderBackend::Clear(const RenderView& view) {
    const Camera* camera = view.camera;
    const CameraClearFlags flags = camera ? camera->ClearFlags() : CameraClearFlags::SolidColor;
    if (flags == CameraClearFlags::Nothing) return;
    GLbitfield bits = GL_DEPTH_BUFFER_BIT;
    if (flags == CameraClearFlags::SolidColor ||
        (flags == CameraClearFlags::Skybox && !RenderSettings::Skybox())) {
        const Color c = camera ? camera->BackgroundColor() : Color::clear;
        glClearColor(c.r, c.g, c.b, c.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    glDepthMask(GL_TRUE);
    glClearDepth(1.0);
    glClear(bits);
}

void GlRenderBackend::RenderCamera(const RenderView& view) {
    const SceneLighting lighting = SceneLighting::Gather(_skyColors);
    const SunShadow shadow = _shadows.Render(view, lighting, _meshes, _frame);

    // Bound after the shadow pass, so it does not matter which framebuffer that pass leaves bound.
    FrameBuffer& target = view.target ? _textures.Target(view.target) : ScreenTarget();
    target.Bind();
    // Edges are rounded rather than sizes, so neighbouring views meet without gap or overlap: 0 to
    // 270.5 and 270.5 to 540 become 0 to 271 and 271 to 540.
    const int x0 = static_cast<int>(std::lround(view.pixelRect.xMin()));
    const int y0 = static_cast<int>(std::lround(view.pixelRect.yMin()));
    const int x1 = static_cast<int>(std::lround(view.pixelRect.xMax()));
    const int y1 = static_cast<int>(std::lround(view.pixelRect.yMax()));
    if (x1 <= x0 || y1 <= y0) return;
    glViewport(x0, y0, x1 - x0, y1 - y0);
    glScissor(x0, y0, x1 - x0, y1 - y0);
    glEnable(GL_SCISSOR_TEST);
    Clear(view);

    _scene.Begin(view, lighting, shadow, _shadows.DepthTexture());
    _scene.Draw(view, false, _meshes, _textures, _frame);
    const std::shared_ptr<Material> skybox = RenderSettings::Skybox();
    if (skybox && view.camera && view.camera->ClearFlags() == CameraClearFlags::Skybox)
        _sky.Draw(view, *skybox, _skyColors, _textures);
    // The sky may have been drawn since the first Begin, so the scene pass is set up again before
    // the transparent meshes.
    _scene.Begin(view, lighting, shadow, _shadows.DepthTexture());
    _scene.Draw(view, true, _meshes, _textures, _frame);
    _particles.Draw(view);
    // Cameras that drew no particles leave the previous figure standing.
    if (_particles.particlesDrawn > 0) _particlesDrawn = _particles.particlesDrawn;
    _ui.DrawForCamera(view, _frame);

    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderBackend::EndFrame() {
    FrameBuffer& screen = ScreenTarget();
    screen.Bind();
    _ui.DrawOverlays(screen.Width(), screen.Height(), _frame);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    // Drawing above used the old number; the sweep below gets the new one.
    ++_frame;
    _drawCallsLastFrame = _scene.drawCalls + _shadows.drawCalls + _particles.drawCalls + _ui.drawCalls;
    _shadowDrawCallsLastFrame = _shadows.drawCalls;
    _culledLastFrame = _scene.culled;
    _meshes.Sweep(_frame);
    _textures.Sweep();
}

void GlRenderBackend::Present() {
    FrameBuffer& screen = ScreenTarget();
    int dw = 0, dh = 0;
    _context->DrawableSize(dw, dh);
    const Rect r = PresentRect(dw, dh, screen.Width(), screen.Height());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Blits obey the scissor too. The clear blackens whatever part of the window the rectangle
    // leaves uncovered.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, dw, dh);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen.Framebuffer());
    const auto x0 = static_cast<GLint>(std::lround(r.xMin())), y0 = static_cast<GLint>(std::lround(r.yMin()));
    const auto x1 = static_cast<GLint>(std::lround(r.xMax())), y1 = static_cast<GLint>(std::lround(r.yMax()));
    // A 540 x 960 screen shown at 540 x 960 is copied pixel for pixel; at 1080 x 1920 it is
    // filtered.
    const bool same = x1 - x0 == screen.Width() && y1 - y0 == screen.Height();
    glBlitFramebuffer(0, 0, screen.Width(), screen.Height(), x0, y0, x1, y1, GL_COLOR_BUFFER_BIT,
                      same ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _context->Swap();
}

Image GlRenderBackend::LastFrame() {
    return ReadPixels(ScreenTarget());
}

// Draw and cull counts are those saved by EndFrame, so a call in mid-frame still reports the
// finished one; texel, mesh and texture counts are read live from the caches.
GlRenderBackend::Stats GlRenderBackend::GetStats() const {
    Stats s;
    s.drawCalls = _drawCallsLastFrame;
    s.particles = _particlesDrawn;
    s.culled = _culledLastFrame;
    s.shadowDrawCalls = _shadowDrawCallsLastFrame;
    s.uploadedTexels = _textures.UploadedTexels();
    s.meshes = _meshes.MeshCount() + _meshes.PosedCount();
    s.textures = _textures.TextureCount();
    return s;
}

}  // namespace engine::gl
