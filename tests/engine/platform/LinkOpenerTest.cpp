/*
 * Checks which links may be opened, how they are handed to a handler program, and how the platform
 * state behind them begins anew with a world. The rule for URLs is tested as a plain function. The
 * system opener then runs a small shell script that records its arguments in the world's data
 * folder, so the test can read back exactly what the program received. The last test swaps in a
 * recording opener and follows links, deep links and reachability from one world to the next.
 */
#include "engine/platform/LinkOpener.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/platform/DeepLink.h"
#include "engine/platform/Links.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/RecordingLinkOpener.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using log::Level;
using log::LogCapture;

TEST(LinkOpenerTest, OnlyAbsoluteUrlsWithoutBlanksOrControlsAreOpenable) {
    struct Case {
        std::string url;
        bool openable;
    };
    // The last row exceeds the limit by the 20 characters of its prefix. The row before it holds
    // bytes outside ASCII, which are refused unless they are percent-encoded.
    const Case cases[] = {
        {"market://details?id=com.example.game&reviewId=0", true},
        {"https://example.com/a?b=c;d$(e)`f`", true},  // shell characters are harmless in argv
        {"mailto:someone@example.com", true},
        {"", false},
        {"-x", false},  // would read as an option of the handler
        {"--help:x", false},
        {"no-scheme", false},
        {"1http://x", false},
        {"http:", false},
        {"ht tp://x", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n", false},
        {"https://example.com/\xc3\xa9", false},
        {"https://example.com/" + std::string(MaxUrlLength, 'a'), false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsOpenableUrl(c.url), c.openable) << c.url;
}

class SystemLinkOpenerTest : public ::testing::Test {
protected:
    // A stand-in handler that writes its argument count and its arguments, one a line.
    fs::path WriteRecorder() {
        const fs::path script = world.DataDir() / "record-args";
        // The stream is a temporary, so it is flushed and closed at the end of this statement. The
        // script must be complete and no longer open for writing before it is run.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << Output().string()
                              << "\"\n";
        // A newly written file has no execute permission, and without it the opener could not
        // start the script.
        fs::permissions(script, fs::perms::owner_all);
        return script;
    }
    fs::path Output() const { return world.DataDir() / "args.txt"; }
    std::string ReadOutput() const {
        // If the script never ran, the file is missing and the result is an empty string.
        std::ifstream in(Output());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    test::TestWorld world;
};

TEST_F(SystemLinkOpenerTest, HandsTheUrlOverAsOneArgumentWithoutAShell) {
    // Waiting for the exit ensures that the exit status is known and the output file is written
    // before they are read.
    SystemLinkOpener opener(WriteRecorder().string(), /*waitForExit=*/true);
    const std::string url = "https://example.com/?q=1;touch${IFS}pwned&x=$(id)|`id`'\"";
    ASSERT_TRUE(opener.Open(url));
    EXPECT_EQ(opener.LastExitStatus(), 0);
    // The leading 1 is the argument count, which shows that the URL was not split; the second line
    // shows that no character in it was expanded or removed.
    EXPECT_EQ(ReadOutput(), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(world.DataDir() / "pwned"));
}

TEST_F(SystemLinkOpenerTest, RefusesBadUrlsAndReportsAProgramThatCannotStart) {
    LogCapture capture;
    SystemLinkOpener opener(WriteRecorder().string(), true);
    EXPECT_FALSE(opener.Open("--version"));
    EXPECT_TRUE(capture.Contains(Level::Error, "refused to open a link"));
    EXPECT_FALSE(fs::exists(Output())) << "the handler must not have run";

    SystemLinkOpener missing((world.DataDir() / "no-such-program").string(), true);
    EXPECT_FALSE(missing.Open("https://example.com/"));
    EXPECT_TRUE(capture.Contains(Level::Error, "could not start"));
}

TEST(LinksTest, GoesToTheWorldsOpenerAndPlatformStateStartsFreshWithEachWorld) {
    {
        test::TestWorld world;
        auto& links = Links::Install<RecordingLinkOpener>();
        EXPECT_TRUE(Links::OpenURL("market://details?id=a"));
        // Result sets what Open returns. A refused link is still recorded, so both URLs appear in
        // the list.
        links.Result = false;
        EXPECT_FALSE(Links::OpenURL("market://details?id=b"));
        EXPECT_EQ(links.Opened(),
                  (std::vector<std::string>{"market://details?id=a", "market://details?id=b"}));

        std::vector<std::string> seen;
        Subscription s = DeepLink::Activated.Subscribe([&](std::string url) { seen.push_back(url); });
        DeepLink::SetLaunchURL("game://start");
        EXPECT_EQ(DeepLink::AbsoluteURL(), "game://start");
        EXPECT_TRUE(seen.empty()) << "the launch link raises no event";
        DeepLink::Activate("game://later");
        EXPECT_EQ(DeepLink::AbsoluteURL(), "game://later");
        EXPECT_EQ(seen, (std::vector<std::string>{"game://later"}));

        Network::SetInternetReachability(NetworkReachability::NotReachable);
        EXPECT_FALSE(Network::IsReachable());
    }
    // The inner block has ended the first world by now, so whatever this one reports is its own
    // starting state and not what was set above.
    test::TestWorld next;
    EXPECT_EQ(DeepLink::AbsoluteURL(), "");
    EXPECT_EQ(DeepLink::Activated.Count(), 0u);
    EXPECT_EQ(Network::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace
}  // namespace engine
