// The second-chance popup on the UI root, its body made from the default template: scripted
// taps through the event system on its buttons, the animation events that gate and end it, and
// what it reports (its two static events, one analytics event per showing).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/config/GameConfig.h"
#include "core/data/GameDataManager.h"
#include "core/level/LevelManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/events/EventSystem.h"
#include "engine/input/InputSimulator.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "services/analytics/offline/AnalyticManager.h"
#include "services/root/Qarvel.h"
#include "tests/support/TestWorld.h"
#include "tests/ui/offers/ScriptedAds.h"
#include "ui/UIRootBuilder.h"
#include "ui/manager/UIManager.h"
#include "ui/popups/RewardedOptionPopupBuilder.h"

namespace game::test {
namespace {

class SecondChancePopupTest : public ::testing::Test {
protected:
    SecondChancePopupTest() {
        // Opened on the test's own data directory before the player data manager is initialised.
        engine::PlayerPrefs::Open(world.DataDir());
        GameConfig::SetLevelOrder({LevelIDs::Aa});
        engine::EventSystem::Current();
        analytics->Initialize();
        // The fixture keeps its own pointer to the installed manager, which is how SentEvents can
        // count what the popup reports.
        Vantora::Qarvel::Qarvel::InstallAnalyticManager(analytics);
        auto& managers = engine::GameObject::Create("Managers");
        managers.AddComponent<GameDataManager>().Initialize();
        ui = &BuildUIRoot();
        // Searched with inactive objects included, because the popup is not open at this point.
        popup = ui->gameObject().GetComponentInChildren<RewardedOptionPopupUI>(true);
        ui->Initialize();
        LevelData level;
        // The same ID as the only entry in the level order above, so the level manager's pool
        // holds the level that the order names.
        level._levelID = LevelIDs::Aa;
        auto& levels = managers.AddComponent<LevelManager>();
        levels.SetLevels({level});
        levels.Initialize();
        ads = ScriptedAds::Install();
        // Both events belong to the class and not to one popup, so they are subscribed to without
        // an instance. The counters are the tests' only view of which way the popup ended.
        RewardedOptionPopupUI::WatchRewardedButtonClicked.Subscribe(listener, [this] { ++retries; });
        RewardedOptionPopupUI::NoThanksClicked.Subscribe(listener, [this] { ++declines; });
    }

    // An empty parameter selects the default template. The single frame leaves the opening
    // animation still running, so the buttons do not react yet.
    void Open(const std::any& parameter = {}) {
        ui->ChangeToPopup(PopupTypes::HeavenRewardedOptionPopup, parameter);
        world.Step(1);
    }
    engine::GameObject& Part(const char* name) {
        // Needs a body: the current object is dereferenced unchecked, so call this, or Tap, only
        // while the popup has one.
        return popup->CurrentPopupObject()->transform().Find(std::string("Card/") + name)->gameObject();
    }
    void Tap(const char* name) {
        const auto corners = engine::RectTransform::Require(Part(name)).WorldCorners();
        input.Tap({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
        world.Step(3);
    }
    bool IsOpen() { return UIManager::ActivePopupType() == PopupTypes::HeavenRewardedOptionPopup; }
    std::size_t SentEvents(const std::string& name) {
        std::size_t n = 0;
        // The comparison adds 1 for a matching name and 0 for any other.
        for (const auto& event : analytics->SentEvents()) n += event.name == name;
        return n;
    }

    // Declared first so that the world exists before the listener's initialiser further down
    // creates a game object.
    engine::test::TestWorld world;
    engine::InputSimulator input;
    std::shared_ptr<Vantora::Qarvel::Development::AnalyticManager> analytics =
        std::make_shared<Vantora::Qarvel::Development::AnalyticManager>();
    UIManager* ui = nullptr;
    RewardedOptionPopupUI* popup = nullptr;
    std::shared_ptr<ScriptedAds> ads;
    engine::GameObject& listener = engine::GameObject::Create("Listener");
    int retries = 0;
    int declines = 0;
};

TEST_F(SecondChancePopupTest, TheButtonsWaitForTheOpeningAndARetryWithAVideoReportsAndCloses) {
    Open();
    ASSERT_TRUE(popup->CurrentPopupObject());
    Tap("RetryButton");
    Tap("NoThanksButton");
    // The sum covers both counters at once: neither early tap may get through.
    EXPECT_EQ(retries + declines, 0) << "before \"OnEnableFinished\"";
    EXPECT_EQ(SentEvents("UI_Button_SecondChance"), 0u);

    world.StepSeconds(kSecondChanceOpeningSeconds + 0.1);
    engine::GameObject& body = popup->CurrentPopupObject()->gameObject();
    // Taken before the tap because it turns false once the object is destroyed, whereas the plain
    // reference would dangle after the closing.
    const engine::Ref<engine::GameObject> bodyRef(body);
    Tap("RetryButton");
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(declines, 0);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(bodyRef) << "the body is destroyed with the closing";
    EXPECT_EQ(SentEvents("UI_Button_SecondChance"), 1u);
    EXPECT_TRUE(ads->shows.empty()) << "the popup shows no ad itself";

    Open();  // a fresh body for the next showing
    EXPECT_TRUE(popup->CurrentPopupObject());
}

TEST_F(SecondChancePopupTest, RetriesWithoutAVideoShowTheToastAndCountOnce) {
    // With no scripted answers queued, every question about a video now gets "no".
    ads->loaded = false;
    Open();
    world.StepSeconds(kSecondChanceOpeningSeconds + 0.1);
    Tap("RetryButton");
    // The second press shows that the analytics event is sent once per showing and not once per
    // press.
    Tap("RetryButton");
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(retries, 0);
    EXPECT_EQ(SentEvents("UI_Button_SecondChance"), 1u);
    // The toast hangs on the UI root, outside the popup's own body.
    EXPECT_TRUE(ui->transform().Find("FeedbackText/Pill")->gameObject().ActiveInHierarchy());
    EXPECT_TRUE(Part("NoThanksButton").GetComponent<engine::Button>()->IsInteractable());
}

TEST_F(SecondChancePopupTest, TheCountdownDeclinesLikeTheNoThanksButton) {
    for (bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "no thanks" : "countdown");
        // Both rounds share one fixture, so the count restarts to make each expect exactly one
        // decline. The retry count is never reset and must stay 0 throughout.
        declines = 0;
        Open();
        // Passes the opening in both rounds, since the no-thanks button ignores taps before that.
        // The countdown round then waits out the full countdown without touching anything.
        world.StepSeconds(kSecondChanceOpeningSeconds + 0.1);
        if (byButton)
            Tap("NoThanksButton");
        else
            world.StepSeconds(kSecondChanceCountdownSeconds + 0.1);
        EXPECT_EQ(declines, 1);
        EXPECT_EQ(retries, 0);
        EXPECT_FALSE(IsOpen());
    }
}

TEST_F(SecondChancePopupTest, ABadOpenParameterIsLoggedAndTheDefaultBodyShows) {
    // Has to exist before the popup opens, as the error is logged during the opening.
    engine::log::LogCapture capture;
    // Text is not a template, so the popup logs the value and falls back on its default body.
    Open(std::string("not a template"));
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "not a template"));
    EXPECT_TRUE(popup->CurrentPopupObject());
}

// A template without the body component is not replaced by the default one: the popup opens
// without a body.
TEST_F(SecondChancePopupTest, AGivenTemplateWithoutABodyIsLoggedAndNoBodyShows) {
    engine::log::LogCapture capture;
    // The builder adds nothing, so the template is of the right type but lacks the body component.
    // That case gets no fallback, unlike a parameter of the wrong type.
    Open(engine::Prefab("Bare", [](engine::GameObject&) {}));
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error,
                                 "the template \"Bare\" has no RewardedOptionPopupVariantUI"));
    EXPECT_FALSE(popup->CurrentPopupObject());
    // The popup counts as the active one even without a body, so Part and Tap must not be used
    // here.
    EXPECT_TRUE(IsOpen());
}

}  // namespace
}  // namespace game::test
