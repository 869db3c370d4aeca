// The level-end popup of the built UI root on the virtual clock: caption, celebration, the move-on
// one second after the opening animation, the closing, and its guards.

#include "ui/popups/LevelEndPopupUI.h"

#include <any>
#include <functional>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/time/Time.h"
#include "tests/ui/UISceneFixture.h"
#include "ui/popups/LevelEndPopupBuilder.h"
#include "ui/transitions/MinigameTransitionParticleUI.h"

namespace game::test {
namespace {

using engine::log::Level;
using engine::log::LogCapture;

// The parameter the popup understands: a vector of std::any whose first element is a bool for
// success. The type must match exactly, as an int in that place is refused by the popup.
std::any Completion(bool success) {
    return std::any(std::vector<std::any>{success, false});
}

// Drives the popup through the UI manager and times it by its events. The relay is the component
// through which the animator's clip events reach the popup, so raising an event on it by hand
// stands for the animation doing so.
class LevelEndPopupTest : public UISceneTest {
protected:
    LevelEndPopupUI& Popup() { return *ui->gameObject().GetComponentInChildren<LevelEndPopupUI>(true); }
    AnimEventTriggerDetector& Relay() {
        return *Popup().gameObject().GetComponent<AnimEventTriggerDetector>();
    }
    const engine::Text& Caption() {
        return *Popup()
                    .gameObject()
                    .transform()
                    .Find("Body/Caption")
                    ->gameObject()
                    .GetComponent<engine::Text>();
    }
    const engine::GameObject& SuccessLine() {
        return Popup().gameObject().transform().Find("Body/SuccessLine")->gameObject();
    }
    // Uses at(), so a UI root without this transition fails with an exception instead of reading
    // as "not celebrating".
    bool Celebrating() { return ui->Transitions().at(TransitionParticleTypes::HeavenParticles)->IsOpen(); }

    // Seconds of game time from now until `event` is raised (or -1 after `limit` seconds).
    template <class E>
    double SecondsUntil(E& event, double limit = 5.0) {
        // The generic lambda fits an event with any arguments. The flag is looked at after each
        // whole frame, so the answer is rounded up to a frame, and callers compare it with a small
        // tolerance. An event raised before the call is not seen.
        bool raised = false;
        auto token = event.Subscribe([&](auto&&...) { raised = true; });
        const double start = engine::Time::TimeAsDouble();
        while (!raised && engine::Time::TimeAsDouble() - start < limit) world.Step();
        return raised ? engine::Time::TimeAsDouble() - start : -1.0;
    }

    // Subscribed when the fixture is built, so a move-on at any moment of a test is counted.
    std::shared_ptr<int> nextLevel = Count(LevelEndPopupUI::NextLevelClicked);
};

TEST_F(LevelEndPopupTest, ASuccessShowsTheEndedLevelCelebratesMovesOnAfterTheOpeningAndCloses) {
    levels->LoadNextLevel();  // level 2 is the one that ends
    auto opened = Count(LevelEndPopupUI::OnLevelEndPopUpOpen);
    auto closed = Count(LevelEndPopupUI::OnLevelEndPopUpClose);

    // The checks that follow need no frame in between: caption, event and celebration are all done
    // before ChangeToPopup returns.
    ui->ChangeToPopup(PopupTypes::LevelEndPopup, Completion(true));
    EXPECT_EQ(Caption().text(), "Level 2");
    EXPECT_EQ(*opened, 1);
    EXPECT_TRUE(SuccessLine().ActiveSelf());
    EXPECT_TRUE(Celebrating());

    // The two waits are chained. The first ends when the opening animation raises its event, and
    // the second measures the move-on delay from that moment.
    const double opening = SecondsUntil(Relay().AnimEventOccured);
    EXPECT_NEAR(opening, kLevelEndOpeningSeconds, 0.02);
    EXPECT_NEAR(SecondsUntil(LevelEndPopupUI::NextLevelClicked), LevelEndPopupUI::kMoveOnDelaySeconds, 0.02);
    EXPECT_EQ(*nextLevel, 1);

    // The closing animation plays out, then the popup closes through the switchboard.
    world.StepSeconds(kLevelEndClosingSeconds - 0.05);
    EXPECT_TRUE(Popup().IsOpen());
    // The two steps bracket the end of the closing animation: open 0.05 s before it, closed 0.05 s
    // after it.
    world.StepSeconds(0.1);
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_EQ(UIManager::ActivePopupType(), std::nullopt);
    EXPECT_EQ(*closed, 1);
    // Idles well past the delay to show that the move-on does not repeat.
    world.StepSeconds(3.0);
    EXPECT_EQ(*nextLevel, 1);
}

TEST_F(LevelEndPopupTest, AFailedLevelMovesOnTheSameWayWithoutCelebrating) {
    ui->ChangeToPopup(PopupTypes::LevelEndPopup, Completion(false));

    EXPECT_EQ(Caption().text(), "Level 1");
    EXPECT_FALSE(SuccessLine().ActiveSelf());
    EXPECT_FALSE(Celebrating());
    // Long enough for the opening and the one-second delay together.
    world.StepSeconds(1.5);
    EXPECT_EQ(*nextLevel, 1);
}

TEST_F(LevelEndPopupTest, AParameterThatIsNoCompletionIsLoggedAndThePopupStillMovesOn) {
    // Four ways to be wrong: no value, a bare bool, an empty vector, and a vector whose first
    // element is an int instead of a bool.
    for (const std::any& bad : {std::any(), std::any(true), std::any(std::vector<std::any>{}),
                                std::any(std::vector<std::any>{1, false})}) {
        LogCapture capture;
        // The count runs on through the loop, so each round compares with its own starting value.
        const int before = *nextLevel;
        ui->ChangeToPopup(PopupTypes::LevelEndPopup, bad);
        EXPECT_TRUE(capture.Contains(Level::Error, "not a completion object")) << bad.type().name();
        // An unreadable parameter is treated like a failed level: no celebration, but the player
        // is not left stuck in the popup.
        EXPECT_FALSE(Celebrating());
        world.StepSeconds(2.0);
        EXPECT_EQ(*nextLevel, before + 1) << bad.type().name();
    }
}

TEST_F(LevelEndPopupTest, TheMoveOnWaitsOneSecondOfScaledTimeAfterTheFirstOpeningFinished) {
    ui->ChangeToPopup(PopupTypes::LevelEndPopup, Completion(true));
    // This uses 0.05 s of the one-second delay. The three seconds at time scale zero use none and
    // the next 0.5 s bring it to 0.55 s, so 0.45 s remain. Had the repeated event restarted the
    // delay, the wait would be a full second.
    world.StepSeconds(kLevelEndOpeningSeconds + 0.05);  // the animation raised "OpeningFinished"

    engine::Time::SetTimeScale(0.0f);
    world.StepSeconds(3.0);
    EXPECT_EQ(*nextLevel, 0);
    engine::Time::SetTimeScale(1.0f);
    world.StepSeconds(0.5);
    Relay().OnAnimEvent("OpeningFinished");  // raised again: still one move-on, still on time
    EXPECT_NEAR(SecondsUntil(LevelEndPopupUI::NextLevelClicked), 0.45, 0.02);
    world.StepSeconds(2.0);
    EXPECT_EQ(*nextLevel, 1);
}

TEST_F(LevelEndPopupTest, APendingMoveOnStillMovesOnOnceWhateverClosesThePopup) {
    // Closed, replaced by another popup, or closed and reopened as the same type half-way through
    // the second: the next level is still asked for once, on time, and a reopened showing is not
    // moved on a second time.
    struct Case {
        const char* name;
        std::function<void(UIManager&)> close;
    };
    const Case cases[] = {
        {"closed", [](UIManager& ui) { ui.CloseCurrentPopup(); }},
        {"replaced", [](UIManager& ui) { ui.ChangeToPopup(PopupTypes::LevelCompletePopup, true); }},
        {"reopened", [](UIManager& ui) { ui.ChangeToPopup(PopupTypes::LevelEndPopup, Completion(true)); }},
    };
    // The rounds share one popup and one counter, so each resets the count and closes what is left
    // open before the next begins.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *nextLevel = 0;
        ui->ChangeToPopup(PopupTypes::LevelEndPopup, Completion(true));
        world.StepSeconds(kLevelEndOpeningSeconds + 0.05);
        // 0.55 s of the delay are now gone, which leaves 0.45 s whatever happens to the popup.
        world.StepSeconds(0.5);

        c.close(*ui);
        EXPECT_NEAR(SecondsUntil(LevelEndPopupUI::NextLevelClicked), 0.45, 0.03);
        // Covers a whole opening plus more than the one-second delay, so a second move-on from the
        // reopened showing would turn up in the count.
        world.StepSeconds(kLevelEndOpeningSeconds + 2.0);
        EXPECT_EQ(*nextLevel, 1);
        ui->CloseCurrentPopup();
        world.StepSeconds(0.5);
    }
}

TEST_F(LevelEndPopupTest, AMoveOnWhileClosedLeavesTheNextShowingToOpenAndMoveOnAsUsual) {
    ui->ChangeToPopup(PopupTypes::LevelEndPopup, Completion(true));
    world.StepSeconds(kLevelEndOpeningSeconds + 0.05);
    ui->CloseCurrentPopup();
    // Lets the remaining 0.95 s run out while the popup is hidden, so the move-on happens without
    // a visible popup.
    world.StepSeconds(1.5);
    ASSERT_EQ(*nextLevel, 1);

    ui->ChangeToPopup(PopupTypes::LevelEndPopup, Completion(true));
    // Stops 0.05 s short of the end of the opening, hence the expected wait of that 0.05 s plus
    // the full delay. A shorter wait would mean that something from the first showing was still
    // pending.
    world.StepSeconds(kLevelEndOpeningSeconds - 0.05);
    EXPECT_TRUE(Popup().IsOpen()) << "no closing trigger was left on the hidden animator";
    EXPECT_NEAR(SecondsUntil(LevelEndPopupUI::NextLevelClicked), LevelEndPopupUI::kMoveOnDelaySeconds + 0.05,
                0.03);
    EXPECT_EQ(*nextLevel, 2);
}

}  // namespace
}  // namespace game::test
