#include "app/RunOptions.h"

#include <CLI/CLI.hpp>

namespace app {

std::optional<RunOptions> ParseRunOptions(int argc, char** argv, int& exitCode) {
    RunOptions o;
    CLI::App cli{"cleaning-game: a casual cleaning game"};
    cli.add_flag("--headless", o.headless, "run without a window (also the case when there is no display)");
    cli.add_option("--frames", o.frames, "stop after N frames")->check(CLI::PositiveNumber);
    cli.add_option("--seconds", o.seconds, "stop after S seconds")->check(CLI::PositiveNumber);
    cli.add_option("--data-dir", o.dataDir, "directory for saved progress and logs");
    cli.add_option("--screenshot", o.screenshot, "write the last frame to FILE as PNG (needs a window)");
    cli.add_option("--replay", o.replay, "play the recorded input script FILE (JSON lines) as the touches");
    cli.add_option("--remote-config", o.remoteConfig,
                   "fetch the remote configuration from SOURCE: an http:// or https:// URL, or a file "
                   "(default: the setting \"RemoteConfigSource\"; none: the cached or built-in one)");
    cli.add_option("--deep-link", o.deepLink, "open the game with the deep link URL");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        exitCode = cli.exit(e);
        return std::nullopt;
    }
    exitCode = 0;
    return o;
}

}  // namespace app
