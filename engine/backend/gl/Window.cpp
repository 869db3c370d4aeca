/*
 * Ties the SDL window, the GL backend and the engine's screen and pacing settings together. Open
 * creates the context first, because the backend and the display queries depend on it, and
 * installs the backend last. Present picks the swap interval and records whether vsync works;
 * PacingFrameRate reads that result, so it assumes vsync until the first Present.
 */
#include "engine/backend/gl/Window.h"

#include <SDL.h>

#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/time/Application.h"

namespace engine::gl {

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    std::shared_ptr<GlContext> context = GlContext::Open(options, error);
    if (!context) return nullptr;
    std::unique_ptr<Window> window(new Window());
    window->_context = context;
    window->_backend = std::make_shared<GlRenderBackend>(context);

    int w = 0, h = 0;
    context->DrawableSize(w, h);
    Screen::NotifyResized(w, h);
    const int display = SDL_GetWindowDisplayIndex(context->Window());
    float dpi = 0.0f;
    // SDL returns 0 on success; an unknown density or refresh rate is reported as 0.
    if (SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) dpi = 0.0f;
    SDL_DisplayMode mode{};
    const int refresh = SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
    Screen::SetDisplayInfo(dpi, refresh);
    RenderSystem::Get().SetBackend(window->_backend);
    log::Info("window {} x {} pixels, OpenGL renderer {}", w, h, context->Renderer());
    return window;
}

Window::~Window() {
    // The backend stays with the render system while the world lives; drawing then goes on
    // into the offscreen screen target, which the context (held by the backend) keeps valid.
}

void Window::PumpEvents() {
    _events.Pump(*_context);
}

void Window::Present() {
    const int interval = Application::TargetFrameRate() > 0 ? 0 : 1;
    // _swapInterval starts at -1, so the first Present sets it. It is stored even after a failure,
    // so a refused vsync is not requested and logged again each frame.
    if (interval != _swapInterval) {
        const bool ok = _context->SetSwapInterval(interval);
        if (interval == 1) {
            _vsync = ok;
            if (!ok)
                log::Info("no vsync here: pacing to {} fps by the clock",
                          Screen::CurrentResolution().refreshRate);
        }
        _swapInterval = interval;
    }
    _backend->Present();
}

int Window::PacingFrameRate() const {
    const int target = Application::TargetFrameRate();
    // With a target set, swaps do not wait and _vsync is not consulted.
    if (target > 0) return target;
    return _vsync ? 0 : Screen::CurrentResolution().refreshRate;
}

bool Window::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    return WritePng(_backend->LastFrame(), file, error);
}

}  // namespace engine::gl
