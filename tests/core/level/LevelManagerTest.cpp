/*
 * Checks how LevelManager builds its list from a configured order and a pool of records, and how
 * loads, finishes and restarts show in its static events. StartLevels already runs the first load,
 * so settings and the observers meant to see that load have to be in place before it. After that
 * the tests raise events of MiniGameSystemManager and GamePanelUI and look at the session, the
 * event counts or traces, and the number of interstitials.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/data/GameData.h"
#include "engine/log/LogCapture.h"
#include "tests/core/level/LevelTestFixture.h"
#include "ui/panels/GamePanelUI.h"

namespace game::test {
namespace {

using engine::log::Level;
using engine::log::LogCapture;

// 72 distinct identifiers (Aa ... Az, Ba ... Bz, Ca ... Ct) with kind = position mod 32.
struct SeventyTwoLevels {
    // Runs parallel to pool: entry p of both has the same identifier. The record also carries p as
    // its level index, so a test can read from the session which position is being played.
    std::vector<LevelIDs> order;
    std::vector<LevelData> pool;
    SeventyTwoLevels() {
        for (int p = 0; p < 72; ++p) {
            // The capital letter counts in hundreds and the small one from 0 to 25: position 30
            // gives 104, and the last one, 71, gives 219.
            const auto id = static_cast<LevelIDs>((p / 26) * 100 + p % 26);
            order.push_back(id);
            // Kinds repeat after 32 positions, 0, 32 and 64 sharing one, so the kind alone does
            // not tell which level is played.
            pool.push_back(Record(id, static_cast<MiniGameTypes>(p % 32), p));
        }
    }
};

TEST_F(LevelTest, TheListTakesTheFirstRecordPerIdentifierKeepsRepeatsAndDropsUnknownOnes) {
    // Ea is listed twice and Xq has no record, which leaves a list of two. Both entries use the
    // first Ea record, with level index 3, and not the later one with 9.
    GameConfig::SetLevelOrder({LevelIDs::Ea, LevelIDs::Xq, LevelIDs::Ea});
    LevelManager& levels = StartLevels({Record(LevelIDs::Ba, MiniGameTypes::BlowClean),
                                        Record(LevelIDs::Ea, MiniGameTypes::ToiletCleaning, 3),
                                        Record(LevelIDs::Ea, MiniGameTypes::LitterBox, 9)});

    ASSERT_EQ(levels.LevelCount(), 2);
    for (const LevelData& level : levels.Levels()) {
        EXPECT_EQ(level.LevelID(), LevelIDs::Ea);
        EXPECT_EQ(level.MiniGameType(), MiniGameTypes::ToiletCleaning);
    }
    // Three rounds on a list of two, so the last one has wrapped back to the first position.
    for (int i = 0; i < 3; ++i) {  // Ba is never played
        EXPECT_EQ(Session().CurrentLevelID(), LevelIDs::Ea);
        EXPECT_EQ(Session().MiniGameLevelIndex(), 3);
        levels.LoadNextLevel();
    }
}

struct WrapCase {
    // The position is the saved index modulo the 72 levels: 150 is two full rounds of 72 plus 6.
    int saved, playedPosition;
};
class LevelWrapTest : public LevelTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(LevelWrapTest, IndexesWrapOntoTheListAndKeepCountingUnwrapped) {
    const WrapCase c = GetParam();
    const SeventyTwoLevels seventyTwo;
    GameConfig::SetLevelOrder(seventyTwo.order);
    // Stored before StartLevels, which takes the starting index from the preferences.
    engine::PlayerPrefs::SetInt(GameData::LEVELKEY, c.saved);
    LevelManager& levels = StartLevels(seventyTwo.pool);

    EXPECT_EQ(Session().CurrentLevelIndex(), c.saved);
    EXPECT_EQ(Session().CurrentLevelID(), seventyTwo.order[c.playedPosition]);
    EXPECT_EQ(Session().MiniGameLevelIndex(), c.playedPosition);
    // The next position wraps on the list length first, and only then gives the kind. From
    // position 71 the next is 72 % 72 = 0, so kind 0; without the wrap it would be 72 % 32 = 8.
    EXPECT_EQ(levels.GetNextMiniGameType(), static_cast<MiniGameTypes>(((c.playedPosition + 1) % 72) % 32));

    levels.LoadNextLevel();
    // The index goes on counting past the list: a saved 71 becomes 72 while the level played is
    // the one at position 0.
    EXPECT_EQ(Session().CurrentLevelIndex(), c.saved + 1);
    EXPECT_EQ(Session().CurrentLevelID(), seventyTwo.order[(c.playedPosition + 1) % 72]);
}

// 71 and 72 lie on either side of the first wrap, and 150 is past the second.
INSTANTIATE_TEST_SUITE_P(SavedIndexes, LevelWrapTest,
                         ::testing::Values(WrapCase{150, 6}, WrapCase{71, 71}, WrapCase{72, 0},
                                           WrapCase{0, 0}));

TEST_F(LevelTest, TheFrontOfferKindIsTheOrderEntryOfTheListPositionReadAtEveryLoad) {
    const SeventyTwoLevels seventyTwo;
    GameConfig::SetLevelOrder(seventyTwo.order);
    GameConfig::SetFrontMicroGameOrder({1, 2, 0, 1, 2, 0, 1, 2, 0, 1});
    LevelManager& levels = StartLevels(seventyTwo.pool);

    // The order has ten entries, so list positions 10 and 11 have none and report -1.
    const std::vector<int> expected = {1, 2, 0, 1, 2, 0, 1, 2, 0, 1, -1, -1};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(Session().RewardedPopupType(), expected[static_cast<std::size_t>(i)]) << "index " << i;
        levels.LoadNextLevel();
    }

    // A changed front-offer order counts from the next load; a changed level order does not
    // change this run's list.
    GameConfig::SetFrontMicroGameOrder({});
    GameConfig::SetLevelOrder({LevelIDs::Aa});
    // The loop above ended on index 12, so this load plays index 13.
    levels.LoadNextLevel();
    EXPECT_EQ(Session().RewardedPopupType(), -1);
    EXPECT_EQ(levels.LevelCount(), 72);
    EXPECT_EQ(Session().CurrentLevelID(), seventyTwo.order[13]);

    // Index 72 + 3 plays position 3: its entry, not the wrapped index's.
    GameConfig::SetFrontMicroGameOrder({7, 7, 7, 5});
    while (Session().CurrentLevelIndex() < 75) levels.LoadNextLevel();
    // 75 itself would lie past the four entries and give -1, and a 7 would mean that a
    // neighbouring position was read.
    EXPECT_EQ(Session().RewardedPopupType(), 5);
}

TEST_F(LevelTest, ALoadRunsSessionRelaysStartAndThenTheInterstitialInOrder) {
    GameConfig::SetLevelOrder({LevelIDs::Ea, LevelIDs::La});
    std::vector<std::string> trace;
    engine::GameObject& observer = engine::GameObject::Create("Observer");
    LevelManager::LevelDataLoaded.Subscribe(observer, [&] {
        trace.push_back("LevelDataLoaded index " + std::to_string(Session().CurrentLevelIndex()));
    });
    LevelManager::LevelSessionStarted.Subscribe(observer, [&] { trace.push_back("LevelSessionStarted"); });
    // Writes down the interstitial count at the moment of the event. Seeing 0 in the first load
    // and 1 in the second proves that a load shows its interstitial after this event.
    LevelManager::FrontMicroGameFinished.Subscribe(observer, [&] {
        trace.push_back("FrontMicroGameFinished, interstitials " + std::to_string(ads->interstitials));
    });

    LevelManager& levels = StartLevels(
        {Record(LevelIDs::Ea, MiniGameTypes::DeepCleaning), Record(LevelIDs::La, MiniGameTypes::MopUp)});
    EXPECT_TRUE(LevelManager::IsInitialized());
    EXPECT_EQ(ads->interstitials, 1);
    FinishLevel();
    levels.LoadNextLevel();

    EXPECT_EQ(trace,
              (std::vector<std::string>{"LevelDataLoaded index 0", "LevelSessionStarted",
                                        "FrontMicroGameFinished, interstitials 0", "LevelDataLoaded index 1",
                                        "LevelSessionStarted", "FrontMicroGameFinished, interstitials 1"}));
    EXPECT_EQ(ads->interstitials, 2);
}

TEST_F(LevelTest, RelaysFireOnceAndPassTheCompletionObjectOnUnchanged) {
    GameConfig::SetLevelOrder({LevelIDs::Ea});
    auto started = Count(LevelManager::LevelSessionStarted);
    // Keeps the address of the result and not a copy, so the test can tell the same object from an
    // equal one.
    const std::any* received = nullptr;
    int completions = 0;
    engine::GameObject& observer = engine::GameObject::Create("Observer");
    LevelManager::LevelSessionCompleted.Subscribe(observer, [&](const std::any& result) {
        received = &result;
        ++completions;
    });
    auto endFinished = Count(LevelManager::EndMicroGameFinished);
    auto frontStarted = Count(LevelManager::FrontMicroGameStarted);
    auto endStarted = Count(LevelManager::EndMicroGameStarted);
    StartLevels({Record(LevelIDs::Ea, MiniGameTypes::DeepCleaning)});

    // The host's events again in the same level: the relays have fired and are gone.
    for (int i = 0; i < 2; ++i) {
        // StartLevels has already led to one of each of these events. The two extra rounds must
        // leave the counts at 1, since a relay serves a single firing per load.
        MiniGameSystemManager::MiniGameStarted.Raise(MiniGameTypes::DeepCleaning);
        MiniGameSystemManager::FrontMicroGameStarted.Raise(MiniGameTypes::DeepCleaning);
        MiniGameSystemManager::EndMicroGameStarted.Raise(MiniGameTypes::DeepCleaning);
    }
    EXPECT_EQ(*started, 1);
    EXPECT_EQ(*frontStarted, 1);
    EXPECT_EQ(*endStarted, 1);

    Finish();
    const std::any result(std::vector<std::any>{false, false});
    TakeDown(result);
    // A second finish with the same result, after the take-down has already completed the session;
    // it must not be passed on.
    MiniGameSystemManager::MiniGameFinished.Raise(MiniGameTypes::DeepCleaning, result);
    EXPECT_EQ(completions, 1);
    // Equal addresses mean the object went through the relay by reference, without a copy on the
    // way.
    EXPECT_EQ(received, &result);
    EXPECT_EQ(*endFinished, 1);
}

TEST_F(LevelTest, ARestartReloadsTheSameIndexWithANewSessionAndASecondInterstitial) {
    GameConfig::SetLevelOrder({LevelIDs::Ea, LevelIDs::La});
    // Starting at index 1 separates a reload of the current level from a fall back to the first
    // one.
    engine::PlayerPrefs::SetInt(GameData::LEVELKEY, 1);
    auto restarted = Count(LevelManager::LevelRestarted);
    auto loaded = Count(LevelManager::LevelDataLoaded);
    auto completed = Count(LevelManager::LevelSessionCompleted);
    StartLevels(
        {Record(LevelIDs::Ea, MiniGameTypes::DeepCleaning), Record(LevelIDs::La, MiniGameTypes::MopUp)});
    // The reference turns false once its object is destroyed, which is how the test sees the first
    // instance go.
    const engine::Ref<MiniGameManager> first = MiniGameSystemManager::CurrentMiniGameManager;
    // Gives the old session a score, so that the 0 after the restart proves there is a new
    // session.
    MiniGameSystemManager::MiniGameScored.Raise(40, FeedbackType::SmallFeedback);
    ASSERT_EQ(Session().Score(), 40);

    GamePanelUI::RestartLevelClicked.Raise();

    EXPECT_EQ(*restarted, 1);
    // One load from StartLevels and one from the restart; the interstitial count of 2 below has
    // the same two sources.
    EXPECT_EQ(*loaded, 2);
    EXPECT_EQ(Session().CurrentLevelIndex(), 1);
    EXPECT_EQ(Session().Score(), 0);
    EXPECT_EQ(ads->interstitials, 2);
    EXPECT_FALSE(first);  // taken down by the host

    // The old load's completion relay is gone: one completion for the replayed level.
    FinishLevel();
    EXPECT_EQ(*completed, 1);
}

TEST_F(LevelTest, AHeadsUpRestartIsIgnoredOnceTheLevelHasFinishedOrNothingRuns) {
    GameConfig::SetLevelOrder({LevelIDs::Ea, LevelIDs::La});
    auto restarted = Count(LevelManager::LevelRestarted);
    auto loaded = Count(LevelManager::LevelDataLoaded);
    auto completed = Count(LevelManager::LevelSessionCompleted);
    StartLevels(
        {Record(LevelIDs::Ea, MiniGameTypes::DeepCleaning), Record(LevelIDs::La, MiniGameTypes::MopUp)});

    // Between the finish and the host's take-down (the key check and the half second).
    Finish();
    LogCapture capture;
    GamePanelUI::RestartLevelClicked.Raise();
    EXPECT_TRUE(capture.Contains(Level::Info, "restart ignored"));
    const engine::Ref<MiniGameManager> finished = MiniGameSystemManager::CurrentMiniGameManager;
    // The mini game is still there, so the click was refused because the level had finished and
    // not because nothing was running.
    EXPECT_TRUE(finished);

    // After the take-down, while the level-end popup shows.
    TakeDown(std::any(std::vector<std::any>{true, false}));
    GamePanelUI::RestartLevelClicked.Raise();

    EXPECT_EQ(*restarted, 0);
    // The one load is that of StartLevels; neither click added another.
    EXPECT_EQ(*loaded, 1);
    EXPECT_EQ(*completed, 1);
    EXPECT_EQ(GameDataManager::CurrentLevel(), 1);  // the played level was banked and advanced
}

TEST_F(LevelTest, AMiniGameWithItsOwnRestartKeepsItsSessionAndInstance) {
    GameConfig::SetLevelOrder({LevelIDs::Ea});
    // Set before StartLevels, because it applies to the mini game that call brings up.
    nextOwnRestart = true;
    auto restarted = Count(LevelManager::LevelRestarted);
    auto loaded = Count(LevelManager::LevelDataLoaded);
    StartLevels({Record(LevelIDs::Ea, MiniGameTypes::DeepCleaning)});
    const engine::Ref<MiniGameManager> running = MiniGameSystemManager::CurrentMiniGameManager;
    MiniGameSystemManager::MiniGameScored.Raise(25, FeedbackType::None);

    MiniGameSystemManager::MiniGameRestartedWithHasOwnRestartOption.Raise();
    GamePanelUI::RestartLevelClicked.Raise();  // no reload either: no second instance

    // Both routes are reported as a restart, the mini game's own event and the panel's click, yet
    // neither loads anything. The instance and the score of 25 therefore survive.
    EXPECT_EQ(*restarted, 2);
    EXPECT_EQ(*loaded, 1);
    EXPECT_EQ(MiniGameSystemManager::CurrentMiniGameManager, running);
    EXPECT_EQ(Session().Score(), 25);
}

TEST_F(LevelTest, AMiniGameRestartWithoutItsOwnSystemReloadsTheLevel) {
    GameConfig::SetLevelOrder({LevelIDs::Ea});
    std::vector<std::string> trace;
    engine::GameObject& observer = engine::GameObject::Create("Observer");
    LevelManager::LevelRestarted.Subscribe(observer, [&] { trace.push_back("LevelRestarted"); });
    StartLevels({Record(LevelIDs::Ea, MiniGameTypes::DeepCleaning)});
    // Subscribed after StartLevels, so the trace leaves out the first load and holds the reload
    // alone, which must follow the restart event.
    LevelManager::LevelDataLoaded.Subscribe(observer, [&] { trace.push_back("LevelDataLoaded"); });

    MiniGameSystemManager::MiniGameRestartedWithoutOwnRestartOption.Raise();

    EXPECT_EQ(trace, (std::vector<std::string>{"LevelRestarted", "LevelDataLoaded"}));
    EXPECT_EQ(ads->interstitials, 2);
}

struct NoLevelCase {
    // Becomes the end of the generated test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    std::vector<LevelIDs> order;
};
class NoLevelTest : public LevelTest, public ::testing::WithParamInterface<NoLevelCase> {};

TEST_P(NoLevelTest, IsALoggedErrorAndEveryEntryPointStaysSafe) {
    GameConfig::SetLevelOrder(GetParam().order);
    auto loaded = Count(LevelManager::LevelDataLoaded);
    auto scored = Count(LevelManager::Scored);
    auto restarted = Count(LevelManager::LevelRestarted);
    // Has to exist before StartLevels, as the error is logged during that call.
    LogCapture capture;
    LevelManager& levels = StartLevels({Record(LevelIDs::Ea, MiniGameTypes::DeepCleaning)});

    EXPECT_TRUE(capture.Contains(Level::Error, "No Levels Found!"));
    EXPECT_FALSE(LevelManager::Session());
    EXPECT_FALSE(LevelManager::IsInitialized());

    levels.LoadNextLevel();
    // With an empty list there is no next level to read, and the kind falls back to the enum's
    // zero value.
    EXPECT_EQ(levels.GetNextMiniGameType(), MiniGameTypes{});
    MiniGameSystemManager::MiniGameScored.Raise(10, FeedbackType::None);
    MiniGameSystemManager::MiniGameRestartedWithoutOwnRestartOption.Raise();
    GamePanelUI::RestartLevelClicked.Raise();
    // Neither the next-level call, the score nor the two restarts may reach a listener without a
    // session, and no interstitial may be shown.
    EXPECT_EQ(*loaded, 0);
    EXPECT_EQ(*scored, 0);
    EXPECT_EQ(*restarted, 0);
    EXPECT_EQ(ads->interstitials, 0);
}

INSTANTIATE_TEST_SUITE_P(Orders, NoLevelTest,
                         ::testing::Values(NoLevelCase{"OrderWithoutRecords", {LevelIDs::Xq, LevelIDs::AGz}},
                                           NoLevelCase{"EmptyOrder", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelTest, ANegativeSavedIndexIsLoggedAndPlaysTheFirstLevel) {
    GameConfig::SetLevelOrder({LevelIDs::Ea, LevelIDs::La});
    // A remainder keeps the sign in C++, so -5 % 2 is -1 and no list position; a negative index
    // cannot just be wrapped like a large one.
    engine::PlayerPrefs::SetInt(GameData::LEVELKEY, -5);
    LogCapture capture;
    StartLevels(
        {Record(LevelIDs::Ea, MiniGameTypes::DeepCleaning), Record(LevelIDs::La, MiniGameTypes::MopUp)});

    EXPECT_TRUE(capture.Contains(Level::Warning, "-5"));
    // The session reports the corrected index 0, not the stored -5, so counting goes on from the
    // first level.
    EXPECT_EQ(Session().CurrentLevelIndex(), 0);
    EXPECT_EQ(Session().CurrentLevelID(), LevelIDs::Ea);
}

}  // namespace
}  // namespace game::test
