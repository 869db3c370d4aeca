/*
 * Turns the command line into a RunOptions value with CLI11. Each option is bound to a field of
 * one local struct, so parsing fills the fields in place and an option left out keeps the struct's
 * default. A parse exception becomes an exit code and an empty optional.
 */
#include "app/RunOptions.h"

#include <string>

#include <CLI/CLI.hpp>

namespace app {

namespace {

// Accepts a number above zero; CLI11 names the option in front of the message.
const CLI::Validator Positive(
    [](std::string& text) -> std::string {
        double value = 0;
        // An empty string tells CLI11 that the value is accepted. Zero, negative numbers and NaN
        // all fail the comparison.
        if (CLI::detail::lexical_cast(text, value) && value > 0) return {};
        return "'" + text + "' is not a number above 0";
    },
    "POSITIVE");

// One line per failure: what was wrong and where to look.
std::string OneLineFailure(const CLI::App*, const CLI::Error& e) {
    return std::string(e.what()) + " (--help lists the options)\n";
}

}  // namespace

std::optional<RunOptions> ParseRunOptions(int argc, char** argv, int& exitCode) {
    RunOptions o;
    CLI::App cli{"cleaning-game: a casual cleaning game"};
    cli.failure_message(OneLineFailure);
    cli.add_flag("--headless", o.headless, "run without a window (also the case when there is no display)");
    cli.add_option("--frames", o.frames, "stop after N frames")->check(Positive);
    cli.add_option("--seconds", o.seconds, "stop after S seconds")->check(Positive);
    cli.add_option("--data-dir", o.dataDir, "directory for saved progress and logs");
    cli.add_option("--screenshot", o.screenshot, "write the last frame to FILE as PNG (needs a window)");
    cli.add_option("--replay", o.replay, "play the recorded input script FILE (JSON lines) as the touches");
    cli.add_option("--remote-config", o.remoteConfig,
                   "fetch the remote configuration from SOURCE: an http:// or https:// URL, or a file "
                   "(default: the setting \"RemoteConfigSource\"; none: the cached or built-in one)");
    cli.add_option("--deep-link", o.deepLink, "open the game with the deep link URL");
    // cli.exit prints the help or the failure line and returns CLI11's own status, which depends
    // on the kind of error. Every nonzero status is folded into kUsageError here.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help comes here too, with status 0.
        exitCode = cli.exit(e) == 0 ? 0 : kUsageError;
        return std::nullopt;
    }
    exitCode = 0;
    return o;
}

}  // namespace app
