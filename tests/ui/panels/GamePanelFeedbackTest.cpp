// The heads-up panel's money feedback on a scripted clock: the counter's delayed update and its
// gain and loss texts, the feedback dispatch by amount and FeedbackType (burst, banners,
// haptics), the banners' overlap rules, the chest room and the hideable group. Money changes
// come from their real sources (the host's score events, the player data's banked changes).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game/AssetsManager.h"
#include "core/haptics/HapticFeedbackTypes.h"
#include "core/minigame/MiniGameSystemManager.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticsBackend.h"
#include "engine/time/Time.h"
#include "meta/keys/RewardedKeysManager.h"
#include "tests/ui/UISceneFixture.h"
#include "ui/panels/GamePanelUI.h"
#include "ui/popups/LevelCompletePopupUI.h"
#include "ui/popups/LevelEndPopupUI.h"

namespace game::test {
namespace {

using engine::HapticCall;
using Keys = Managers::RewardedKeysManager;

// Starts a level session on top of the UI scene and records the haptic calls, so that a test can
// raise a money event, advance the scripted clock and compare texts, visible parts and pulses.
// Events raised through MiniGameScored go through the host and change the session's score; the
// RealScoreUpdated events address the panel's feedback directly, with the text flag chosen by the
// test.
class GamePanelFeedbackTest : public UISceneTest {
protected:
    // The recorder is ready here although it is declared further down, because member initialisers
    // run before the constructor body. It is installed before the session starts, so calls from
    // the start onwards reach it.
    GamePanelFeedbackTest() {
        engine::GameObject::Create("AssetsManager").AddComponent<AssetsManager>().Initialize();
        engine::Haptics::SetBackend(recorder);
        LevelManager::LevelSessionStarted.Raise();
    }

    GamePanelUI& Panel() { return *ui->GetPanelUI<GamePanelUI>(PanelTypes::GamePanel); }
    // The path is relative to the panel. A wrong one gives a null Find result that is dereferenced
    // here, so renaming a child in the builder means changing these strings.
    engine::GameObject& Part(const char* path) { return Panel().transform().Find(path)->gameObject(); }
    std::string TextOf(const char* path) { return Part(path).GetComponent<engine::Text>()->text(); }
    // Asks for the state in the hierarchy, so a part under a hidden group counts as not shown even
    // if its own flag is set.
    bool Shown(const char* path) { return Part(path).ActiveInHierarchy(); }
    std::string Score() { return std::to_string(LevelManager::Session()->Score()); }
    // The game and the engine have separate preset enums, compared here by number, so their values
    // must stay aligned. Each matching call adds 1, as a bool converts to 1.
    std::size_t Presets(HapticFeedbackTypes type) {
        std::size_t n = 0;
        for (const HapticCall& call : recorder->Calls())
            n += call.kind == HapticCall::Kind::Preset &&
                 static_cast<int>(call.preset) == static_cast<int>(type);
        return n;
    }

    std::shared_ptr<engine::RecordingHapticsBackend> recorder =
        std::make_shared<engine::RecordingHapticsBackend>();
};

// The first gain at 0 s would reach the counter at 0.85 s. The second, at 0.3 s, completes it
// early and starts a new wait that ends at 0.3 + 0.85 = 1.15 s.
TEST_F(GamePanelFeedbackTest, TheCounterJumpsToThePendingTargetAndShowsTheFinalScore085sAfterTheLastChange) {
    MiniGameSystemManager::MiniGameScored.Raise(100, FeedbackType::None);
    const std::string first = Score();
    EXPECT_EQ(TextOf("Money/MoneyText"), "0");  // not yet
    EXPECT_EQ(TextOf("Money/GainText"), "+100");

    world.StepSeconds(0.3);
    MiniGameSystemManager::MiniGameScored.Raise(50, FeedbackType::None);
    EXPECT_EQ(TextOf("Money/MoneyText"), first);  // the first update completed at once
    // Now 0.8 s after the second gain, just short of the delay; the next 0.1 s makes it 0.9 s and
    // the counter moves to 150.
    world.StepSeconds(0.8);
    EXPECT_EQ(TextOf("Money/MoneyText"), first);
    world.StepSeconds(0.1);
    EXPECT_EQ(TextOf("Money/MoneyText"), Score());
    EXPECT_EQ(Score(), "150");
}

TEST_F(GamePanelFeedbackTest, GainAndLossTextsByAmountAndTextFlag) {
    struct Case {
        int amount;
        bool showText;
        const char* gain;  // nullptr: no gain shown
        const char* loss;  // nullptr: no loss shown
    };
    // A gain shows its text whatever the flag says, as +40 with false proves, while a loss needs
    // the flag. An amount of 0 takes the loss side and reads "-0".
    for (const Case& c : {Case{40, false, "+40", nullptr}, Case{-30, false, nullptr, nullptr},
                          Case{-30, true, nullptr, "-30"}, Case{0, true, nullptr, "-0"}}) {
        SCOPED_TRACE(std::to_string(c.amount) + (c.showText ? " with text" : " without text"));
        world.StepSeconds(1.5);  // the previous case's texts have faded
        // Guards the case itself: a text left over from the case before would make the checks
        // below pass or fail for the wrong reason.
        ASSERT_FALSE(Shown("Money/GainText"));
        ASSERT_FALSE(Shown("Money/LossText"));
        GameDataManager::RealScoreUpdated.Raise(c.amount, c.showText, FeedbackType::None);
        world.Step(2);
        EXPECT_EQ(Shown("Money/GainText"), c.gain != nullptr);
        EXPECT_EQ(Shown("Money/LossText"), c.loss != nullptr);
        if (c.gain) {
            EXPECT_EQ(TextOf("Money/GainText"), c.gain);
        }
        if (c.loss) {
            EXPECT_EQ(TextOf("Money/LossText"), c.loss);
        }
        // Two frames have already passed since the change, so this full delay ends safely after
        // the counter's update.
        world.StepSeconds(GamePanelUI::kCounterDelaySeconds);
        EXPECT_EQ(TextOf("Money/MoneyText"), Score());
    }
}

TEST_F(GamePanelFeedbackTest, FeedbackDispatchByAmountSignAndFeedbackType) {
    // The success column is an exact number of Success presets, while mediumTrain just says
    // whether medium pulses were played, as their number depends on how long the train has run.
    struct Case {
        const char* name;
        bool secondary;
        int amount;
        FeedbackType feedback;
        bool burst, positiveBanner, negativeBanner;
        std::size_t success;
        bool mediumTrain;
    };
    using F = FeedbackType;
    // Secondary changes give the same haptics as a gain of the main money but show no burst and no
    // banner. A main amount of 0 is treated as a loss, hence the negative banner in the row named
    // "nothing".
    const Case cases[] = {
        {"gain, none", false, 10, F::None, false, false, false, 0, false},
        {"gain, small", false, 10, F::SmallFeedback, true, false, false, 0, true},
        {"gain, large", false, 10, F::LargeFeedback, false, true, false, 1, false},
        // The small burst's pulse train holds the haptics lock, so the large gain's Success is dropped.
        {"gain, small and large", false, 10, F::SmallAndLargeFeedback, true, true, false, 0, true},
        {"loss, small", false, -10, F::SmallFeedback, false, false, false, 0, false},
        {"loss, large", false, -10, F::LargeFeedback, false, false, true, 0, false},
        {"nothing, small and large", false, 0, F::SmallAndLargeFeedback, false, false, true, 0, false},
        {"secondary gain, small", true, 10, F::SmallFeedback, false, false, false, 0, true},
        {"secondary gain, large", true, 10, F::LargeFeedback, false, false, false, 1, false},
        {"secondary loss, large", true, -10, F::LargeFeedback, false, false, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.StepSeconds(3.0);  // banners, bursts and trains of the previous case are over
        // Cleared after the wait, so that late pulses of the previous case are not counted in this
        // one.
        recorder->Clear();
        if (c.secondary)
            GameDataManager::RealSecondaryScoreUpdated.Raise(c.amount, true, c.feedback);
        else
            GameDataManager::RealScoreUpdated.Raise(c.amount, true, c.feedback);
        world.Step(1);
        // The burst has no wait and is already visible one frame after the event; the banners are
        // sampled later, around their own waits.
        EXPECT_EQ(Shown("SmallBurst"), c.burst);
        world.StepSeconds(0.2);
        EXPECT_FALSE(Shown("NegativeBanner")) << "before its 0.3-s wait";
        // The samples fall at about 0.2, 0.4 and 0.8 s. That brackets the negative banner's 0.3 s
        // and the positive banner's 0.7 s, so a changed wait fails here rather than slipping
        // through.
        world.StepSeconds(0.2);
        EXPECT_EQ(Shown("NegativeBanner"), c.negativeBanner);
        EXPECT_FALSE(Shown("PositiveBanner")) << "before its 0.7-s wait";
        world.StepSeconds(0.4);
        EXPECT_EQ(Shown("PositiveBanner"), c.positiveBanner);
        EXPECT_EQ(Presets(HapticFeedbackTypes::Success), c.success);
        EXPECT_EQ(Presets(HapticFeedbackTypes::MediumImpact) > 0, c.mediumTrain);
    }
}

// With a wait of 0.7 s, the gain at 0 s would show its banner at 0.7 s. The one at 0.4 s moves
// that to 1.1 s, so nothing shows at 0.9 s and the banner is up at 1.15 s.
TEST_F(GamePanelFeedbackTest, ALargeGainRestartsItsWaitButIsIgnoredWhileItsBannerShows) {
    const auto gain = [] { MiniGameSystemManager::MiniGameScored.Raise(10, FeedbackType::LargeFeedback); };
    gain();
    world.StepSeconds(0.4);
    gain();  // during the wait: the wait restarts and Success plays again
    EXPECT_EQ(Presets(HapticFeedbackTypes::Success), 2u);
    world.StepSeconds(0.5);
    EXPECT_FALSE(Shown("PositiveBanner")) << "0.9 s after the first, 0.5 s after the second";
    world.StepSeconds(0.25);
    ASSERT_TRUE(Shown("PositiveBanner"));

    gain();  // while the banner shows, before "OverlapReset": nothing at all
    // Still 2: a gain ignored by the banner must not play its haptic either.
    EXPECT_EQ(Presets(HapticFeedbackTypes::Success), 2u);
    world.StepSeconds(1.1);  // the banner raised "OverlapReset" (and then ended)
    gain();
    EXPECT_EQ(Presets(HapticFeedbackTypes::Success), 3u);
}

// The first loss waits 0.3 s and then closes the positive banner. The second comes 0.2 s in; had
// it restarted the wait, the banner would stay until 0.5 s, but it is gone when checked at 0.35 s.
TEST_F(GamePanelFeedbackTest, ALargeSecondaryLossDoesNotRestartTheWaitOfTheOneBefore) {
    MiniGameSystemManager::MiniGameScored.Raise(10, FeedbackType::LargeFeedback);
    world.StepSeconds(0.75);
    ASSERT_TRUE(Shown("PositiveBanner"));
    const auto loss = [] {
        GameDataManager::RealSecondaryScoreUpdated.Raise(-10, true, FeedbackType::LargeFeedback);
    };
    loss();
    world.StepSeconds(0.2);
    loss();  // during the first one's wait
    ASSERT_TRUE(Shown("PositiveBanner"));
    world.StepSeconds(0.15);  // 0.35 s after the first loss, 0.15 s after the second
    EXPECT_FALSE(Shown("PositiveBanner")) << "the first loss's wait ran out and closed the banners";
}

TEST_F(GamePanelFeedbackTest, ASmallGainDuringABurstDoesNotRestartIt) {
    MiniGameSystemManager::MiniGameScored.Raise(10, FeedbackType::SmallFeedback);
    world.StepSeconds(0.3);
    ASSERT_TRUE(Shown("SmallBurst"));
    // Sent at 0.3 s, while the burst still plays. It is dropped, so the burst ends on the first
    // gain's schedule.
    MiniGameSystemManager::MiniGameScored.Raise(10, FeedbackType::SmallFeedback);
    world.StepSeconds(0.4);  // 0.7 s after the first: a restarted burst would still play
    EXPECT_FALSE(Shown("SmallBurst"));
}

TEST_F(GamePanelFeedbackTest, TheChestRoomHidesTheRestartButtonAndRestoresItsStateBefore) {
    engine::GameObject& restart = Part("Hideable/RestartGroup");  // the button with its shadow
    // The order matters: the mini-game's hiding in the second round is not lifted until the finish
    // event after the loop, so the shown case has to come first.
    for (bool hiddenBefore : {false, true}) {
        SCOPED_TRACE(hiddenBefore ? "hidden by the mini-game" : "shown");
        if (hiddenBefore) MiniGameSystemManager::MiniGameStartedWithHideRestartOption.Raise();
        Keys::RewardedGameOpened.Raise();
        // Without a guard, this second opening would store the button as hidden, and closing the
        // room would leave it hidden in the first round.
        Keys::RewardedGameOpened.Raise();  // a second opening keeps the state from before
        EXPECT_TRUE(Panel().ChestroomOpen);
        EXPECT_FALSE(restart.ActiveSelf());
        Keys::RewardedGameClosed.Raise();
        EXPECT_FALSE(Panel().ChestroomOpen);
        EXPECT_EQ(restart.ActiveSelf(), !hiddenBefore);
    }
    MiniGameSystemManager::MiniGameFinishedWithHideRestartOption.Raise();
    EXPECT_TRUE(restart.ActiveSelf());
}

TEST_F(GamePanelFeedbackTest, TheHideableGroupHidesUnderTheLevelEndPopupsAndReturnsAtTheNextLevel) {
    // Pointers to the two popups' events let one body cover both without opening a real popup.
    for (auto* opened :
         {&LevelEndPopupUI::OnLevelEndPopUpOpen, &LevelCompletePopupUI::OnLevelCompletePopUpOpen}) {
        ASSERT_TRUE(Shown("Hideable"));
        opened->Raise();
        EXPECT_FALSE(Shown("Hideable"));
        // The money text lies outside the hideable group and must stay visible under the popups.
        EXPECT_TRUE(Shown("Money/MoneyText"));
        // Also brings the group back for the next round, whose first assertion expects it shown.
        LevelManager::LevelSessionStarted.Raise();
        EXPECT_TRUE(Shown("Hideable"));
    }
}

}  // namespace
}  // namespace game::test
