#pragma once
// The game's window in one object: the SDL window and GL context, the OpenGL backend installed
// in the current world's render system, and the event translation.
//
//   std::string error;
//   auto window = engine::gl::Window::Open({}, error);   // null: no display (error says why)
//   while (!Application::QuitRequested()) {
//       window->PumpEvents();
//       engine.Frame(clock.Tick(window->PacingFrameRate()));
//       window->Present();
//   }
//   window->SaveScreenshot("last.png", error);
//
// Open() needs a running Engine (its world gets the backend) and tells Screen the drawable size
// and the display's density and refresh rate. Present() paces with the display (vsync) while
// Application::TargetFrameRate() is -1 or less, and swaps at once otherwise, leaving the pacing
// to the caller's RealClock. PacingFrameRate() is what that clock should pace to: the target
// frame rate when one is set, nothing while vsync paces, and the display's refresh rate
// (Screen::CurrentResolution()) when the driver offers no vsync.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/gl/GlContext.h"
#include "engine/backend/gl/GlRenderBackend.h"
#include "engine/backend/gl/WindowEvents.h"

namespace engine::gl {

class Window {
public:
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void PumpEvents();
    void Present();
    // Frames per second for RealClock::Tick (0: vsync paces).
    int PacingFrameRate() const;
    // Writes the last frame as PNG; false with a message on failure.
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error);

    GlRenderBackend& Backend() { return *_backend; }
    GlContext& Context() { return *_context; }

private:
    Window() = default;

    std::shared_ptr<GlContext> _context;
    std::shared_ptr<GlRenderBackend> _backend;
    WindowEvents _events;
    int _swapInterval = -1;
    bool _vsync = true;
};

}  // namespace engine::gl
