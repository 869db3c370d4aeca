// The heads-up panel and the rest of the built UI root: scripted taps on its buttons through the
// event system, its caption and counter, the registered screens, text sizes and the toast.

#include "ui/panels/GamePanelUI.h"

#include "core/minigame/MiniGameSystemManager.h"
#include "engine/log/LogCapture.h"
#include "engine/time/Time.h"
#include "tests/ui/UISceneFixture.h"
#include "ui/manager/FeedbackToastBuilder.h"
#include "ui/overlays/KeySlotsRect3DOverlayUI.h"

namespace game::test {
namespace {

// Reaches the panel's parts by transform path below the panel. Part dereferences whatever Find
// returns, so a path has to name an existing child; renaming an object in the built UI means
// changing the paths here.
class GamePanelTest : public UISceneTest {
protected:
    GamePanelUI& Panel() { return *ui->GetPanelUI<GamePanelUI>(PanelTypes::GamePanel); }
    engine::GameObject& Part(const char* path) { return Panel().transform().Find(path)->gameObject(); }
    std::string TextOf(const char* path) { return Part(path).GetComponent<engine::Text>()->text(); }
    // Steps three frames after queueing the tap so that it has been played and its click handled
    // before the caller checks the result.
    void Tap(const char* path) {
        input.Tap(ScreenCentre(*Part(path).GetComponent<engine::Button>()));
        world.Step(3);
    }
};

TEST_F(GamePanelTest, TheRestartButtonRaisesItsEventOncePerTapAlsoAfterThePanelReopened) {
    auto restarts = Count(GamePanelUI::RestartLevelClicked);

    Tap("Hideable/RestartGroup/RestartButton");
    EXPECT_EQ(*restarts, 1);

    // A listener added again on reopening would make the second count 3, and one lost on closing
    // would leave it at 1.
    ui->ClosePanel(PanelTypes::GamePanel);
    ui->OpenPanel(PanelTypes::GamePanel);
    Tap("Hideable/RestartGroup/RestartButton");
    EXPECT_EQ(*restarts, 2);

    // The point is taken while the panel is open, then tapped directly after closing: the same
    // spot on the screen must no longer raise the event, so the count stays at 2.
    const engine::Vector2 where =
        ScreenCentre(*Part("Hideable/RestartGroup/RestartButton").GetComponent<engine::Button>());
    ui->ClosePanel(PanelTypes::GamePanel);
    input.Tap(where);
    world.Step(3);
    EXPECT_EQ(*restarts, 2);
}

TEST_F(GamePanelTest, TheVibrationButtonRaisesItsEventAndShowsTheStoredSetting) {
    auto presses = Count(GamePanelUI::VibrationButtonClicked);
    // The two icons are separate children and exactly one is to be active; the test starts from
    // the stored setting being on.
    EXPECT_TRUE(Part("Hideable/VibrateButton/On").ActiveSelf());
    EXPECT_FALSE(Part("Hideable/VibrateButton/Off").ActiveSelf());

    Tap("Hideable/VibrateButton");  // the player data flips the setting on the event
    EXPECT_EQ(*presses, 1);
    EXPECT_FALSE(GameDataManager::IsVibrateEnabled());
    EXPECT_FALSE(Part("Hideable/VibrateButton/On").ActiveSelf());
    EXPECT_TRUE(Part("Hideable/VibrateButton/Off").ActiveSelf());

    Tap("Hideable/VibrateButton");
    EXPECT_EQ(*presses, 2);
    EXPECT_TRUE(Part("Hideable/VibrateButton/On").ActiveSelf());
}

// The counter is fed by two events, one for money earned in the level and one for banked changes,
// and both have to move the same number.
TEST_F(GamePanelTest, TheCaptionAndCounterFollowTheLevelAndEveryPrimaryMoneyChange) {
    LevelManager::LevelSessionStarted.Raise();
    EXPECT_EQ(TextOf("Hideable/LevelText"), "Level 1");
    EXPECT_EQ(TextOf("Money/MoneyText"), "0");

    // 0 + 120 gives 120, and the purchase of 20 then gives 100. Each change is shown only after
    // the counter's delay, so the clock is advanced by that much before each check.
    MiniGameSystemManager::MiniGameScored.Raise(120, FeedbackType::SmallFeedback);  // earned in the level
    world.StepSeconds(GamePanelUI::kCounterDelaySeconds);
    EXPECT_EQ(TextOf("Money/MoneyText"), "120");
    GameDataManager::RealScoreUpdated.Raise(-20, false, FeedbackType::None);  // a purchase, banked
    world.StepSeconds(GamePanelUI::kCounterDelaySeconds);
    EXPECT_EQ(TextOf("Money/MoneyText"), "100");

    // On a new session the counter must agree with the stored score, so the expected text is read
    // from there instead of being carried on from the 100 above.
    levels->LoadNextLevel();
    LevelManager::LevelSessionStarted.Raise();
    EXPECT_EQ(TextOf("Hideable/LevelText"), "Level 2");
    EXPECT_EQ(TextOf("Money/MoneyText"), std::to_string(GameDataManager::Score()));
}

// Opening each overlay through the manager proves that its type is registered and that no inactive
// parent keeps it off the screen, which is why ActiveInHierarchy is asked and not ActiveSelf.
TEST_F(GamePanelTest, TheRootRegistersEveryScreenClosedButThePanelWithReadableText) {
    EXPECT_TRUE(Panel().IsOpen());
    EXPECT_EQ(UIManager::ActivePanelType(), PanelTypes::GamePanel);
    // The description overlay opens itself at start-up while descriptions are on.
    EXPECT_TRUE(ui->IsOverlayOpen(OverlayTypes::MiniGameDescriptionOverlayUI));
    // The description overlay is left out since it is already open, and the loop expects each
    // overlay to start closed.
    for (OverlayTypes type :
         {OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI,
          OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI,
          OverlayTypes::Floating3DRewardedKeyOverlayUI, OverlayTypes::KeySlotsRect3DOverlayUI,
          OverlayTypes::TutorialHandOverlayUI, OverlayTypes::AndroidRateUsOverlayUI}) {
        auto overlay = ui->GetOverlayUI<OverlayUI>(type);
        ASSERT_TRUE(overlay) << static_cast<int>(type);
        EXPECT_FALSE(overlay->IsOpen());
        ui->OpenOverlay(type);
        EXPECT_TRUE(overlay->gameObject().ActiveInHierarchy()) << static_cast<int>(type);
    }
    // The argument true includes inactive objects; a closed popup would not be found without it.
    EXPECT_FALSE(ui->gameObject().GetComponentInChildren<PopupUI>(true)->IsOpen());
    EXPECT_EQ(ui->Transitions().size(), 1u);

    // Closed screens are searched as well, so a text that is too small fails here even if no test
    // ever opens its screen.
    for (const engine::Text* text : ui->gameObject().GetComponentsInChildren<engine::Text>(true))
        EXPECT_GE(text->FontSize(), 28) << text->gameObject().Name();
}

// With the time scale at zero only a timer on unscaled time can hide the toast again. The two
// frames stepped first have already used a little of its time, so stepping the full duration
// afterwards takes it past the end.
TEST_F(GamePanelTest, TheFeedbackToastShowsTheMessageForAWhileAlsoWhileTheGameStandsStill) {
    engine::GameObject& pill = ui->transform().Find("FeedbackText/Pill")->gameObject();
    engine::Time::SetTimeScale(0.0f);

    ui->ShowFeedBackText(std::string(UIManager::NoVideoMessage));
    world.Step(2);
    EXPECT_TRUE(pill.ActiveInHierarchy());
    EXPECT_EQ(pill.GetComponentInChildren<engine::Text>()->text(), UIManager::NoVideoMessage);
    world.StepSeconds(kFeedbackToastSeconds);
    EXPECT_FALSE(pill.ActiveInHierarchy());
}

// Slot 2 is valid and slot 3 is not, so one callback of the two is expected. No frame is stepped
// between the calls and the check: a key given without an object has to report its arrival within
// PlaceKey itself.
TEST_F(GamePanelTest, AKeyForASlotThatDoesNotExistIsLoggedAndDropped) {
    auto slots = ui->GetOverlayUI<KeySlotsRect3DOverlayUI>(OverlayTypes::KeySlotsRect3DOverlayUI);
    int arrived = 0;
    engine::log::LogCapture capture;

    slots->PlaceKey(2, engine::Ref<engine::GameObject>(), [&] { ++arrived; });
    slots->PlaceKey(3, engine::Vector3(100.0f, 100.0f, 0.0f), engine::Quaternion::identity,
                    [&] { ++arrived; });

    EXPECT_EQ(arrived, 1);
    EXPECT_TRUE(capture.Contains(engine::log::Level::Error, "slot 3 does not exist"));
}

}  // namespace
}  // namespace game::test
