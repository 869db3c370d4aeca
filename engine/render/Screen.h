#pragma once
// The screen the game draws to, as the game reads it: size in pixels, pixel density and the
// current resolution text. Readable before any window exists (headless runs and tests see a
// 540 x 960 portrait phone at 60 Hz and 160 dpi). Per engine world: torn down with it.
//
// SetResolution(w, h, fullscreen) changes the rendering size (a non-positive size is logged and
// skipped); the window backend reports window size changes through NotifyResized. Both raise
// Resized(width, height) when the size actually changed. CurrentResolution() is the current
// size with the refresh rate; its text is "540 x 960 @ 60Hz".

#include <string>

#include "engine/core/WorldStatic.h"

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
    std::string ToString() const;  // "540 x 960 @ 60Hz"
    friend bool operator==(const Resolution&, const Resolution&) = default;
};

struct Screen {
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;
    static constexpr int DefaultRefreshRate = 60;
    static constexpr float DefaultDpi = 160.0f;

    static int Width();
    static int Height();
    static float Dpi();
    static bool FullScreen();
    static Resolution CurrentResolution();
    static std::string CurrentResolutionText() { return CurrentResolution().ToString(); }

    static void SetResolution(int width, int height, bool fullscreen);

    // For the window backend: the window's drawable size changed, or the display's density and
    // refresh rate are known.
    static void NotifyResized(int width, int height);
    static void SetDisplayInfo(float dpi, int refreshRate);

    static inline StaticEvent<int, int> Resized;
};

}  // namespace engine
