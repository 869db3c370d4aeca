/*
 * Drives a web view through loading a packaged page and running scripts, with the results
 * delivered by later frames. The fixture turns the finished and error events into one list of
 * strings, so a test can compare kind, content and order at once. Calls made on the view queue
 * work, and a step of the world carries it out, so each test checks the state before and after
 * stepping.
 */
#include "engine/platform/WebView.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/PackagedAssets.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class WebViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream(world.DataDir() / "page.html") << "<html></html>";
        PackagedAssets::SetPath(world.DataDir());
        view = &GameObject::Create("Web").AddComponent<WebView>();
        finished =
            view->OnPageFinished.Subscribe([this](std::string url) { events.push_back("finished " + url); });
        failed = view->OnPageErrorReceived.Subscribe([this](int code, std::string message) {
            events.push_back("error " + std::to_string(code) + " " + message);
        });
    }

    test::TestWorld world;
    WebView* view = nullptr;
    std::vector<std::string> events;
    // Declared last, so they are destroyed first, while the list their callbacks write to is still
    // alive.
    Subscription finished, failed;
};

TEST_F(WebViewTest, ReportsTheLoadOnALaterFrameAndRunsScriptsAfterIt) {
    view->SetFrame(0, 0, 1, 1);
    view->LoadPackagedPage("page.html");
    std::vector<std::string> codes;
    // Asked for before the page has loaded, so the script has to wait. The step that finishes the
    // load also delivers its result, "0".
    view->EvaluateJavaScript("early();", [&](const std::string& code) { codes.push_back(code); });
    EXPECT_TRUE(events.empty()) << "loading takes time";

    world.Step();
    const std::string url = "file://" + (world.DataDir() / "page.html").string();
    EXPECT_EQ(events, (std::vector<std::string>{"finished " + url}));
    EXPECT_TRUE(view->IsPageLoaded());
    EXPECT_EQ(view->Url(), url);
    EXPECT_EQ(codes, (std::vector<std::string>{"0"}));

    // The handler decides the result code for each script, here "5" for one and "0" for the other.
    view->SetScriptResultHandler([](const std::string& script) { return script == "bad();" ? "5" : "0"; });
    view->EvaluateJavaScript("bad();", [&](const std::string& code) { codes.push_back(code); });
    // Without a callback the script still runs and is listed among the evaluated ones, but no code
    // is reported.
    view->EvaluateJavaScript("good();", nullptr);
    EXPECT_EQ(codes.size(), 1u) << "results arrive later";
    world.Step();
    EXPECT_EQ(codes, (std::vector<std::string>{"0", "5"}));
    EXPECT_EQ(view->EvaluatedScripts(), (std::vector<std::string>{"early();", "bad();", "good();"}));
    EXPECT_EQ(view->GetFrame(), (WebView::Frame{0, 0, 1, 1}));
}

TEST_F(WebViewTest, AMissingPageRaisesThePageError) {
    view->LoadPackagedPage("missing.html");
    world.Step();
    ASSERT_EQ(events.size(), 1u);
    // Compares the start alone, which fixes the code -1 and leaves the wording of the message
    // open.
    EXPECT_EQ(events[0].rfind("error -1 ", 0), 0u) << events[0];
    EXPECT_FALSE(view->IsPageLoaded());
    std::string code;
    view->EvaluateJavaScript("fbq();", [&](const std::string& c) { code = c; });
    world.Step();
    EXPECT_EQ(code, "-1") << "no page, no script";
}

TEST_F(WebViewTest, ADestroyedViewDropsItsPendingWork) {
    bool called = false;
    view->LoadPackagedPage("page.html");
    view->EvaluateJavaScript("x();", [&](const std::string&) { called = true; });
    // Destroyed while both the load and the script are still waiting. The three frames that follow
    // would give any leftover callback time to run.
    Object::DestroyImmediate(view->gameObject());
    world.Step(3);
    EXPECT_FALSE(called);
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace engine
