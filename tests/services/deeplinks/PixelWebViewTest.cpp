/*
 * Drives PixelWebView through whole launches: load the packaged page, read its text, fire the
 * pixel scripts the text calls for, then close once they have answered. Firing needs both the
 * finished page and its text, which may arrive in either order. The FirstTimeOpened preference
 * chooses between the first-launch and later scripts and is cleared when the pixels are handled,
 * not when loading fails. Launch records the scripts run, and stepping the world moves each stage
 * on.
 */
#include "services/deeplinks/PixelWebView.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/PackagedAssets.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/TestWorld.h"

namespace Vantora::Qarvel {
namespace {

using engine::log::Level;
using engine::log::LogCapture;

const std::string FbqFirst = "fbq('trackCustom', 'FirstTimePlaying');";
const std::string FbqLater = "fbq('trackCustom', 'NotFirstTimePlaying');";
const std::string SnapFirst = "snaptr('track', 'CUSTOM_EVENT_1');";
const std::string SnapLater = "snaptr('track', 'CUSTOM_EVENT_2');";

// PlayerPrefs lives in the world's data directory, so the first-launch flag carries over between
// launches within a test.
class PixelWebViewTest : public ::testing::Test {
protected:
    PixelWebViewTest() { engine::PlayerPrefs::Open(world.DataDir()); }

    void UseFixturePage(const std::string& text) {
        std::ofstream(world.DataDir() / "localpixel.html") << text;
        engine::PackagedAssets::SetPath(world.DataDir());
    }
    // One launch: a fresh pixel object, initialised; scripts are answered with `code(script)`.
    PixelWebView& Launch(std::function<std::string(const std::string&)> code = nullptr) {
        // Starting a launch with an empty list means scripts holds the calls of the latest launch
        // alone.
        scripts.clear();
        auto& pixel = engine::GameObject::Create("Pixel").AddComponent<PixelWebView>();
        pixel.Initialize();
        // The handler is set after Initialize because that is when webView is available to the
        // test, and before any step, so no script is missed. Without a code function it answers
        // "0", which counts as success.
        pixel.webView->SetScriptResultHandler([this, code](const std::string& script) {
            scripts.push_back(script);
            return code ? code(script) : "0";
        });
        // The reference reads false once the object is destroyed, which is how the tests see that
        // the pixel has closed.
        object = engine::Ref<engine::GameObject>(pixel.gameObject());
        view = pixel.webView;
        return pixel;
    }
    // A missing key reads as 1, so a fresh install counts as a first launch.
    int FirstTimeFlag() const { return engine::PlayerPrefs::GetInt("FirstTimeOpened", 1); }

    engine::test::TestWorld world;
    std::vector<std::string> scripts;
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::WebView> view;
};

TEST_F(PixelWebViewTest, ThePackagedPageFiresBothFirstLaunchPixelsThenTheLaterOnes) {
    const auto page = engine::PackagedAssets::ReadText(PixelWebView::PageName);
    ASSERT_TRUE(page.has_value()) << "the packaged page ships in assets/";

    // The first step makes the page text known and shows the view; the second brings the script
    // answers and closes it.
    Launch();
    EXPECT_EQ(view->GetFrame(), (engine::WebView::Frame{0, 0, 1, 1}));
    world.Step();
    EXPECT_TRUE(view->IsVisible()) << "shown once the page text is known";
    world.Step();
    EXPECT_EQ(scripts, (std::vector<std::string>{FbqFirst, SnapFirst}));
    EXPECT_FALSE(object) << "closed and destroyed once both answered";
    EXPECT_EQ(FirstTimeFlag(), 0);

    Launch();
    world.Step(2);
    EXPECT_EQ(scripts, (std::vector<std::string>{FbqLater, SnapLater}));
    EXPECT_FALSE(object);
}

TEST_F(PixelWebViewTest, ClosesAsSoonAsThePixelsThePageHasHaveAnswered) {
    struct Case {
        std::string page;
        std::vector<std::string> scripts;
        int framesToClose;
    };
    const Case cases[] = {
        {"<script>fbq('init');</script>", {FbqFirst}, 2},
        {"<script>snaptr('init');</script>", {SnapFirst}, 2},
        {"<p>no pixel here</p>", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        // The previous case left the flag at 0, which would select the later scripts.
        engine::PlayerPrefs::DeleteKey("FirstTimeOpened");
        UseFixturePage(c.page);
        Launch();
        // Stops one frame short of closing. A page with a pixel needs a second frame for the
        // answer, while a page without one closes in the first, so there this steps zero frames.
        world.Step(c.framesToClose - 1);
        EXPECT_TRUE(object) << "still waiting";
        world.Step();
        EXPECT_FALSE(object);
        EXPECT_EQ(scripts, c.scripts);
        EXPECT_EQ(FirstTimeFlag(), 0) << "the flag is consumed with or without a pixel";
    }
}

TEST_F(PixelWebViewTest, FiresOnceBothThePageAndItsTextAreKnownInEitherOrder) {
    UseFixturePage("fbq");
    Launch();
    // Disabling the view holds back its page-finished report while the text read goes on.
    view->SetEnabled(false);  // the page takes longer to load than its text to read
    world.Step(3);
    EXPECT_TRUE(view->IsVisible()) << "the text is known";
    EXPECT_TRUE(scripts.empty()) << "the page has not finished";
    EXPECT_EQ(FirstTimeFlag(), 1);

    // Scripts the view was asked to run by the time each page-finished report was handled.
    std::vector<std::size_t> evaluated;
    engine::Subscription s = view->OnPageFinished.Subscribe(
        [&](std::string) { evaluated.push_back(view->EvaluatedScripts().size()); });
    view->SetEnabled(true);
    world.Step();
    // Asked for after the script was fired but before the object closes, so the second report
    // reaches a live pixel. Each entry in evaluated is the script count so far; a second firing
    // would make the last entry 2.
    view->LoadPackagedPage(PixelWebView::PageName);  // a second page-finished report
    world.Step(2);
    EXPECT_EQ(evaluated, (std::vector<std::size_t>{1, 1})) << "the pixel fires once";
    EXPECT_EQ(scripts, (std::vector<std::string>{FbqFirst}));
    EXPECT_FALSE(object);
    EXPECT_EQ(FirstTimeFlag(), 0);
}

TEST_F(PixelWebViewTest, ScriptErrorsAreLoggedAndCountAsAnswered) {
    UseFixturePage("fbq snaptr");
    LogCapture capture;
    // Only the Snap script fails here. The view still closes, so an error code ends the wait just
    // as "0" does.
    Launch([](const std::string& script) { return script.starts_with("snaptr") ? "7" : "0"; });
    world.Step(2);
    EXPECT_FALSE(object);
    EXPECT_TRUE(capture.Contains(Level::Error,
                                 "Qarvel -> [Pixel] An error occured while sending Pixel page Snap "
                                 "\"FirstTimePlaying\" event with error code: 7"));

    // The first launch cleared the flag, so this one reports the NotFirstTimePlaying name. A
    // negative code is an error too.
    Launch([](const std::string& script) { return script.starts_with("fbq") ? "-3" : "0"; });
    world.Step(2);
    EXPECT_FALSE(object);
    EXPECT_TRUE(capture.Contains(Level::Error,
                                 "Qarvel -> [Pixel] An error occured while sending Pixel page Facebook "
                                 "\"NotFirstTimePlaying\" event with error code: -3"));
}

TEST_F(PixelWebViewTest, APageThatDoesNotLoadClosesAtOnceAndKeepsTheFirstLaunchForLater) {
    // The folder does not exist, so the page load itself fails.
    engine::PackagedAssets::SetPath(world.DataDir() / "empty");
    Launch();
    world.Step(3);
    EXPECT_FALSE(object);
    EXPECT_TRUE(scripts.empty());
    EXPECT_EQ(FirstTimeFlag(), 1);
    // FirstTimeFlag would read 1 by default, so this also shows that nothing was written.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("FirstTimeOpened"));
}

TEST_F(PixelWebViewTest, AFailedTextReadIsLoggedAndLeavesTheViewLoadedAndHidden) {
    engine::PackagedAssets::SetPath(world.DataDir());
    LogCapture capture;
    Launch();
    // The order matters: the read must fail before the file is written, while the page load, which
    // runs in a later step, must find it. That separates a failed read from a failed page.
    world.GetWorld().Dispatcher().RunPending();  // the text read runs now, before the page exists
    UseFixturePage("fbq");
    world.Step(3);
    EXPECT_TRUE(capture.Contains(Level::Error, "Qarvel -> [Pixel Android] Errored : could not read"));
    EXPECT_TRUE(capture.Contains(Level::Error, "Qarvel -> Could Not Complete Retrieving HTML text"));
    ASSERT_TRUE(object);
    EXPECT_TRUE(view->IsPageLoaded());
    // The view is shown only when the text is known, so it stays hidden, and no script fires
    // although the page has loaded.
    EXPECT_FALSE(view->IsVisible());
    EXPECT_TRUE(scripts.empty());
    EXPECT_EQ(FirstTimeFlag(), 1);
}

}  // namespace
}  // namespace Vantora::Qarvel
