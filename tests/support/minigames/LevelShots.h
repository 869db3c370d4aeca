#pragma once
// For the screenshot tools of the mini-games (programs run by hand under Xvfb, not tests): plays
// the running level in a window with its scripted player until `when` holds (at most a minute of
// game time), `after` seconds more, and writes the window's frame to `file`.
//
//     ShootWhen(game, *window, player, [] { return ...; }, 0.5, "Ka-middle.png");

#include <cstdio>
#include <functional>
#include <string>

#include "engine/backend/gl/Window.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/minigames/MiniGamePlayer.h"

namespace game::test {

inline bool ShootWhen(GameTestWorld& game, engine::gl::Window& window, MiniGamePlayer& player,
                      const std::function<bool()>& when, double after, const std::string& file) {
    const auto frame = [&] {
        window.PumpEvents();
        player.BeforeFrame(game.Input());
        game.Step();
        window.Present();
    };
    for (double t = 0; t < 60.0 && !when(); t += GameTestWorld::kFrame) frame();
    for (double t = 0; t < after; t += GameTestWorld::kFrame) frame();
    std::string error;
    if (!window.SaveScreenshot(file, error)) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), error.c_str());
        return false;
    }
    std::printf("wrote %s\n", file.c_str());
    return true;
}

}  // namespace game::test
