/*
 * Stores the screen's size, density, refresh rate and full-screen flag per engine world. The
 * game's SetResolution() and the window's NotifyResized() both reject non-positive sizes and then
 * meet in Resize(), which raises Resized.
 */
#include "engine/render/Screen.h"

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace engine {

namespace {
struct State {
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
    int refreshRate = Screen::DefaultRefreshRate;
    float dpi = Screen::DefaultDpi;
    bool fullScreen = true;
};

StaticValue<State>& Settings() {
    static StaticValue<State> state;
    return state;
}

// Stores both sides before raising the event, so handlers that read Width() and Height() see the
// new size. An unchanged size returns early, which also ends the loop when a handler sets the same
// size again.
void Resize(int width, int height) {
    State& s = Settings().Mutable();
    if (s.width == width && s.height == height) return;
    s.width = width;
    s.height = height;
    Screen::Resized.Raise(width, height);
}
}  // namespace

std::string Resolution::ToString() const {
    return fmt::format("{} x {} @ {}Hz", width, height, refreshRate);
}

int Screen::Width() {
    return Settings().Get().width;
}
int Screen::Height() {
    return Settings().Get().height;
}
float Screen::Dpi() {
    return Settings().Get().dpi;
}
bool Screen::FullScreen() {
    return Settings().Get().fullScreen;
}

Resolution Screen::CurrentResolution() {
    const State& s = Settings().Get();
    return {s.width, s.height, s.refreshRate};
}

void Screen::SetResolution(int width, int height, bool fullscreen) {
    if (width <= 0 || height <= 0) {
        log::Error("screen resolution {} x {} is not positive; kept {} x {}", width, height, Width(),
                   Height());
        return;
    }
    // Set before the resize so that handlers see the new flag; changing only this flag raises no
    // event.
    Settings().Mutable().fullScreen = fullscreen;
    Resize(width, height);
}

void Screen::NotifyResized(int width, int height) {
    if (width <= 0 || height <= 0) {
        log::Warn("window reported size {} x {}; kept {} x {}", width, height, Width(), Height());
        return;
    }
    Resize(width, height);
}

// Each value is checked on its own, and a non-positive one means keep the current: (0, 120) leaves
// the density alone and sets 120 Hz.
void Screen::SetDisplayInfo(float dpi, int refreshRate) {
    State& s = Settings().Mutable();
    if (dpi > 0.0f) s.dpi = dpi;
    if (refreshRate > 0) s.refreshRate = refreshRate;
}

}  // namespace engine
