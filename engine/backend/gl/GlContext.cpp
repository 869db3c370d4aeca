#include "engine/backend/gl/GlContext.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <fmt/format.h>

namespace engine::gl {

std::shared_ptr<GlContext> GlContext::Open(const WindowOptions& options, std::string& error) {
    // SDL refuses to start video without a display; that is the headless case.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = fmt::format("SDL video: {}", SDL_GetError());
        return nullptr;
    }
    std::shared_ptr<GlContext> ctx(new GlContext());
    ctx->_videoInitialised = true;
    // Without a display SDL falls back to drivers that show nothing; unless asked for by name
    // (SDL_VIDEODRIVER), that is no window, and the caller should run headless.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = fmt::format("no display (SDL found only its '{}' video driver)", driver);
        return nullptr;
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The scene is drawn into our own framebuffer (see GlRenderBackend.h); the window's needs no
    // depth buffer of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    ctx->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height, flags);
    if (!ctx->_window) {
        error = fmt::format("SDL window: {}", SDL_GetError());
        return nullptr;
    }
    ctx->_windowId = SDL_GetWindowID(ctx->_window);
    ctx->_context = SDL_GL_CreateContext(ctx->_window);
    if (!ctx->_context) {
        error = fmt::format("OpenGL 3.3 core context: {}", SDL_GetError());
        return nullptr;
    }
    if (SDL_GL_MakeCurrent(ctx->_window, ctx->_context) != 0) {
        error = fmt::format("OpenGL context not current: {}", SDL_GetError());
        return nullptr;
    }
    if (epoxy_gl_version() < 33) {
        error =
            fmt::format("OpenGL {}.{} offered; 3.3 needed", epoxy_gl_version() / 10, epoxy_gl_version() % 10);
        return nullptr;
    }
    ctx->SetSwapInterval(options.vsync ? 1 : 0);
    return ctx;
}

GlContext::~GlContext() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    if (_videoInitialised) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlContext::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(_window, &width, &height);
}

void GlContext::WindowSize(int& width, int& height) const {
    SDL_GetWindowSize(_window, &width, &height);
}

bool GlContext::SetSwapInterval(int interval) {
    return SDL_GL_SetSwapInterval(interval) == 0;
}

void GlContext::Swap() {
    SDL_GL_SwapWindow(_window);
}

std::string GlContext::Renderer() const {
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return text ? text : "unknown";
}

}  // namespace engine::gl
