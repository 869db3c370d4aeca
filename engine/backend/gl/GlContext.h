#pragma once
// The SDL2 window and its OpenGL 3.3 core context, with GL entry points from libepoxy.
//
// - Open() initialises SDL's video subsystem; it fails (returns null and says why) when there is
//   no display, when the window cannot be created or when the driver offers no 3.3 core context.
//   A failure is the normal "no display here" case of a headless machine, not an error. SDL's
//   stand-in drivers that show nothing ("offscreen", "dummy") count as no display unless
//   SDL_VIDEODRIVER names them.
// - The window is resizable and high-DPI aware: DrawableSize() is in pixels and may be larger
//   than the window's size in points (WindowSize()). Everything the engine calls screen pixels
//   is drawable pixels.
// - The context is made current on the calling thread and stays current: the engine renders
//   from the main thread only.
// - Everything that owns GL objects holds a shared_ptr to the context, so the context (and SDL's
//   video subsystem, reference-counted by SDL) outlives every GL object, whatever order the
//   owners are destroyed in.

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine::gl {

struct WindowOptions {
    std::string title;  // the window caption
    int width = 540;    // window size in points: portrait 9:16 by default
    int height = 960;
    bool vsync = true;
};

class GlContext {
public:
    static std::shared_ptr<GlContext> Open(const WindowOptions& options, std::string& error);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    SDL_Window* Window() const { return _window; }
    std::uint32_t WindowId() const { return _windowId; }
    void DrawableSize(int& width, int& height) const;
    void WindowSize(int& width, int& height) const;
    // 1: wait for the display's refresh on every swap; 0: swap at once. Returns false when the
    // driver refuses.
    bool SetSwapInterval(int interval);
    void Swap();
    // The renderer string, for the log ("llvmpipe (LLVM 15.0.6, 256 bits)").
    std::string Renderer() const;

private:
    GlContext() = default;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;  // SDL_GLContext
    std::uint32_t _windowId = 0;
    bool _videoInitialised = false;
};

}  // namespace engine::gl
