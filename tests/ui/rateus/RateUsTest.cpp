// The rate-us prompt over completed levels: when it opens (from the configured level, then every
// Xth call), its two buttons tapped through the event system, its stored state and counters, and
// the guards against a bad remote setting and double taps.

#include "ui/rateus/RateUsManager.h"

#include <any>
#include <memory>
#include <vector>

#include "engine/log/LogCapture.h"
#include "services/root/Qarvel.h"
#include "services/social/IRatingSystem.h"
#include "tests/ui/overlays/HelpOverlaysFixture.h"

namespace game::test {
namespace {

using engine::PlayerPrefs;

// Stands in for the store rating service and counts both ways of asking for it in one number, so
// the tests do not depend on which one the prompt uses.
class CountingRatingSystem final : public Vantora::Qarvel::IRatingSystem {
public:
    void Rate() override { ++rates; }
    void OpenRatePage() override { ++rates; }
    int rates = 0;
};

class RateUsTest : public HelpOverlaysTest {
protected:
    // Installed in the constructor, before a test calls Start, so the prompt finds this service
    // from the beginning. The shared pointer lets the test read the count afterwards.
    RateUsTest() { Vantora::Qarvel::Qarvel::InstallRatingSystem(rating); }

    bool PromptOpen() { return ui->IsOverlayOpen(OverlayTypes::AndroidRateUsOverlayUI); }
    // Completes the current level (success or failure) and loads the next one.
    void CompleteLevel(bool success = true) {
        // The list carries the success flag first, as the event's listeners expect it. The next
        // level is not loaded here; that is a separate call.
        LevelManager::LevelSessionCompleted.Raise(std::any(std::vector<std::any>{success, false}));
        world.Step();
    }
    void NextLevel() { levels->LoadNextLevel(); }
    // Completes levels up to and including level number `number` (1-based).
    void CompleteLevelsUpTo(int number) {
        // The index counts from 0, hence the + 1. For 5, the loop completes and leaves levels 1 to
        // 4, and the last call completes level 5 without loading the sixth.
        while (LevelManager::Session()->CurrentLevelIndex() + 1 < number) {
            CompleteLevel();
            NextLevel();
        }
        CompleteLevel();
    }
    void Tap(const char* button) {
        input.Tap(ScreenCentre(*prompt->transform()
                                    .Find(std::string("Body/") + button)
                                    ->gameObject()
                                    .GetComponent<engine::Button>()));
        // Leaves a few frames for the tap to be handled, but far less than the ending animation
        // needs, so a prompt that has one is still open afterwards.
        world.Step(3);
    }
    void TapAndWaitForClose(const char* button) {
        Tap(button);
        world.StepSeconds(kRateUsEndingSeconds + 0.2);
    }

    std::shared_ptr<CountingRatingSystem> rating = std::make_shared<CountingRatingSystem>();
};

TEST_F(RateUsTest, WithTheDefaultsItOpensAtLevelSixThenEveryFourteenthCallFailuresIncluded) {
    Start();
    CompleteLevelsUpTo(5);
    EXPECT_FALSE(PromptOpen());
    // Levels before the configured one are not counted as calls, so the counting starts with level
    // 6.
    EXPECT_EQ(AndroidRateUs::ShowAttempts(), 0);

    NextLevel();
    CompleteLevel();  // level 6: the first call
    EXPECT_TRUE(PromptOpen());
    EXPECT_EQ(PlayerPrefs::GetInt("__RATEUSANDROIDATTEMPTCOUNT__"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("__RATEUSANDROIDSHOWCOUNT__"), 1);
    TapAndWaitForClose("NoThanksButton");
    EXPECT_FALSE(PromptOpen());
    EXPECT_EQ(rating->rates, 0);

    // The prompt opened on call 1 and opens every 14 calls, so the next time is 1 + 14 = 15 and
    // calls 2 to 14 must stay quiet. The even ones succeed, the odd ones fail.
    for (int call = 2; call <= 14; ++call) {
        NextLevel();
        CompleteLevel(call % 2 == 0);  // failed levels count as calls too
        EXPECT_FALSE(PromptOpen()) << "call " << call;
    }
    NextLevel();
    CompleteLevel(false);  // the 15th call
    EXPECT_TRUE(PromptOpen());
    EXPECT_EQ(AndroidRateUs::ShowAttempts(), 15);
    EXPECT_EQ(AndroidRateUs::ShowCount(), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("__RATEUSANDROID__"), AndroidRateUs::kActive);
}

TEST_F(RateUsTest, RateOpensTheStoreOnceEvenWhenTappedTwiceAndStopsThePromptForGood) {
    // From level 1 and on every call is the densest schedule, so a prompt that stays away later
    // does so because of its stored state and not its timing.
    GameConfig::SetShowRateUsAfterLevel(1);
    GameConfig::SetRateUsShowInEachXCall(1);
    Start();
    CompleteLevel();
    ASSERT_TRUE(PromptOpen());

    Tap("RateButton");
    // The prompt is still closing and its button can still be hit, but the store must not be
    // opened a second time.
    Tap("RateButton");  // during the ending animation
    world.StepSeconds(kRateUsEndingSeconds + 0.2);
    EXPECT_EQ(rating->rates, 1);
    EXPECT_FALSE(PromptOpen());
    EXPECT_EQ(PlayerPrefs::GetInt("__RATEUSANDROID__"), AndroidRateUs::kRated);

    for (int i = 0; i < 3; ++i) {
        NextLevel();
        CompleteLevel();
    }
    EXPECT_FALSE(PromptOpen());
    EXPECT_EQ(AndroidRateUs::ShowAttempts(), 1);  // no longer counted
}

TEST_F(RateUsTest, WithAMaximumOfOneShowItOpensOnceAndIsExhaustedAtOnce) {
    GameConfig::SetShowRateUsAfterLevel(1);
    GameConfig::SetRateUsShowInEachXCall(1);
    prompt->SetMaxShowCount(1);
    Start();
    CompleteLevel();
    EXPECT_TRUE(PromptOpen());
    // The state changes as soon as the last allowed show begins, while the prompt is still on
    // screen, and does not wait for an answer.
    EXPECT_EQ(AndroidRateUs::State(), AndroidRateUs::kExhausted);
    TapAndWaitForClose("NoThanksButton");

    NextLevel();
    CompleteLevel();
    EXPECT_FALSE(PromptOpen());
}

TEST_F(RateUsTest, CallsWhileThePromptIsOpenCountAsAttemptsButNotAsShows) {
    GameConfig::SetShowRateUsAfterLevel(1);
    GameConfig::SetRateUsShowInEachXCall(1);
    Start();
    CompleteLevel();
    // Goes on without answering the prompt, so the second completion finds it already open.
    NextLevel();
    CompleteLevel();
    EXPECT_TRUE(PromptOpen());
    EXPECT_EQ(AndroidRateUs::ShowAttempts(), 2);
    EXPECT_EQ(AndroidRateUs::ShowCount(), 1);
}

TEST_F(RateUsTest, AnEveryXCallBelowOneIsLoggedAndNeverOpensThePrompt) {
    GameConfig::SetShowRateUsAfterLevel(1);
    Start();
    for (int every : {0, -3}) {
        GameConfig::SetRateUsShowInEachXCall(every);
        // A fresh capture in each round, so the warning has to come from the value under test and
        // not from the one before.
        engine::log::LogCapture logs;
        CompleteLevel();
        NextLevel();
        EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "RateUsShowInEachXCall"));
        EXPECT_FALSE(PromptOpen());
    }
    // A bad setting blocks the show but not the counting: both completions were recorded as
    // attempts.
    EXPECT_EQ(AndroidRateUs::ShowAttempts(), 2);
}

TEST_F(RateUsTest, APromptWithoutItsEndingAnimationClosesAtOnce) {
    GameConfig::SetShowRateUsAfterLevel(1);
    GameConfig::SetRateUsShowInEachXCall(1);
    // Takes the ending animation away before Start, so there is nothing to wait for when a button
    // is pressed.
    prompt->SetAnimator({});
    Start();
    CompleteLevel();
    ASSERT_TRUE(PromptOpen());
    // Uses the plain Tap without the wait for the ending, so the check fails if the prompt still
    // waits for an animation it does not have.
    Tap("NoThanksButton");
    EXPECT_FALSE(PromptOpen());
}

}  // namespace
}  // namespace game::test
