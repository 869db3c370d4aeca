#pragma once
// Application-wide settings of the running engine: the frame rate the window paces to, and a
// quit request the main loop honours.

namespace engine {

struct Application {
    // -1 (the default) paces to the display; the game asks for 60.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    static void Quit();
    static bool QuitRequested();
};

}  // namespace engine
