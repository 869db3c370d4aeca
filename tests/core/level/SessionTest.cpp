#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/data/GameData.h"
#include "tests/core/level/LevelTestFixture.h"
#include "ui/panels/GamePanelUI.h"

namespace game::test {
namespace {

// The position of the last capital sets the length of the code: in "ABcd" it is the second
// character, so "AB" stays and "cd" is dropped. A name with no capital, like an empty one, gives
// an empty code.
TEST(LevelSessionGameType, IsTheNameUpToItsLastUpperCaseLetter) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Ea", "E"}, {"ACb", "AC"}, {"AGz", "AG"}, {"ABcd", "AB"}, {"a", ""}, {"", ""}};
    for (const auto& [name, code] : cases) EXPECT_EQ(LevelPrivateSessionData::GameTypeOf(name), code) << name;
}

// F stands in neither configured list and is expected to be primary only; B and Z each get the one
// flag of their list.
TEST_F(LevelTest, TheGameTypeDecidesFlagsAndDescriptionOfTheSession) {
    GameConfig::SetLevelOrder({LevelIDs::Fa, LevelIDs::Ba, LevelIDs::Za});
    GameConfig::SetSecondaryMoneyBubbleGames({"B"});
    GameConfig::SetKeyUsingGames({"Z"});
    LevelManager& levels = StartLevels({Record(LevelIDs::Fa, MiniGameTypes::FanCleaning),
                                        Record(LevelIDs::Ba, MiniGameTypes::BlowClean),
                                        Record(LevelIDs::Za, MiniGameTypes::CarpetGame)});

    struct Expected {
        std::string gameType;
        bool primary, secondary, key;
    };
    // The rows must stand in the same sequence as SetLevelOrder() above, since each pass ends by
    // loading the next level and the following row is compared with that session.
    for (const Expected& e : {Expected{"F", true, false, false}, Expected{"B", false, true, false},
                              Expected{"Z", false, false, true}}) {
        SCOPED_TRACE(e.gameType);
        EXPECT_EQ(Session().GameType(), e.gameType);
        EXPECT_EQ(Session().IsPrimaryMoneyBubbledLevel(), e.primary);
        EXPECT_EQ(Session().IsSecondaryMoneyBubbledLevel(), e.secondary);
        EXPECT_EQ(Session().IsKeyUsingLevel(), e.key);
        EXPECT_EQ(Session().GameDescription(), GameConfig::GetMiniGameDescription(e.gameType));
        levels.LoadNextLevel();
    }
}

// (primary money?) The mini-game's gains reach the session at once and the bank at completion;
// money banked outside the level reaches the session as a non-mini-game update.
class SessionScoreTest : public LevelTest, public ::testing::WithParamInterface<bool> {};

// Runs once per currency. The session score goes 500, 600, 650, back to 500 on restart, and the
// bank ends at 530.
TEST_P(SessionScoreTest, GainsAddToTheBankedTotalAndARestartStartsAgainFromIt) {
    const bool primary = GetParam();
    // Saved before StartLevels(), which initialises the player data that the session takes its
    // opening total from.
    engine::PlayerPrefs::SetInt(primary ? GameData::SCOREKEY : GameData::SECONDARYSCOREKEY, 500);
    GameConfig::SetLevelOrder({LevelIDs::Ea});
    auto& scoredEvent = primary ? LevelManager::Scored : LevelManager::SecondaryScored;
    auto& outsideEvent = primary ? LevelManager::NonMiniGameRelatedScoreUpdated
                                 : LevelManager::NonMiniGameRelatedSecondaryScoreUpdated;
    std::vector<std::tuple<int, FeedbackType>> scored;
    std::vector<std::tuple<int, bool, FeedbackType>> outside;
    engine::GameObject& observer = engine::GameObject::Create("Observer");
    // Subscribed before the level loads, so a stray raise during loading would also land in the
    // lists and fail the exact comparisons below.
    scoredEvent.Subscribe(observer, [&](int amount, FeedbackType f) { scored.emplace_back(amount, f); });
    outsideEvent.Subscribe(
        observer, [&](int amount, bool text, FeedbackType f) { outside.emplace_back(amount, text, f); });
    StartLevels({Record(LevelIDs::Ea, MiniGameTypes::DeepCleaning)});
    auto sessionScore = [primary] { return primary ? Session().Score() : Session().SecondaryScore(); };
    auto banked = [primary] {
        return primary ? GameDataManager::Score() : GameDataManager::SecondaryScore();
    };
    // The sums that follow build on this 500, so the test stops here if the saved total did not
    // arrive.
    ASSERT_EQ(sessionScore(), 500);

    (primary ? MiniGameSystemManager::MiniGameScored : MiniGameSystemManager::MiniGameSecondaryScored)
        .Raise(100, FeedbackType::SmallFeedback);
    // 500 + 100 in the session, while the bank waits for completion.
    EXPECT_EQ(sessionScore(), 600);
    EXPECT_EQ(banked(), 500);

    (primary ? GameDataManager::RealScoreUpdated : GameDataManager::RealSecondaryScoreUpdated)
        .Raise(50, true, FeedbackType::LargeFeedback);
    // 600 + 50. The 50 appears in the outside list only, and the earlier 100 in the scored list
    // only.
    EXPECT_EQ(sessionScore(), 650);
    EXPECT_EQ(scored, (std::vector<std::tuple<int, FeedbackType>>{{100, FeedbackType::SmallFeedback}}));
    EXPECT_EQ(outside,
              (std::vector<std::tuple<int, bool, FeedbackType>>{{50, true, FeedbackType::LargeFeedback}}));

    // The restart drops both gains, 150 in total, and returns to the banked 500.
    GamePanelUI::RestartLevelClicked.Raise();
    EXPECT_EQ(sessionScore(), banked());
    EXPECT_EQ(sessionScore(), 500);

    // Both currencies gain 30, so the same lines serve both parameters; 500 + 30 gives 530, with
    // nothing left over from before the restart.
    MiniGameSystemManager::MiniGameScored.Raise(30, FeedbackType::None);
    MiniGameSystemManager::MiniGameSecondaryScored.Raise(30, FeedbackType::None);
    FinishLevel();
    EXPECT_EQ(banked(), 530);
}

INSTANTIATE_TEST_SUITE_P(Money, SessionScoreTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Primary" : "Secondary"; });

TEST_F(LevelTest, TheFirstCompletionOfAGameTypeStoresItsPlayedFlag) {
    GameConfig::SetLevelOrder({LevelIDs::Ea, LevelIDs::Ef, LevelIDs::La});
    // A stored 2 can be told apart from the 1 that a first completion writes.
    engine::PlayerPrefs::SetInt("MiniGamePlayed_L", 2);
    LevelManager& levels = StartLevels({Record(LevelIDs::Ea, MiniGameTypes::DeepCleaning),
                                        Record(LevelIDs::Ef, MiniGameTypes::DeepCleaning, 5),
                                        Record(LevelIDs::La, MiniGameTypes::MopUp)});
    // Loading a level of type E is not enough to set its flag.
    EXPECT_FALSE(Session().HasPlayedThisMiniGameBefore());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("MiniGamePlayed_E"));

    FinishLevel();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MiniGamePlayed_E"), 1);
    levels.LoadNextLevel();
    // Ef is another level than Ea but shares type E, so completing Ea counts for it too.
    EXPECT_TRUE(Session().HasPlayedThisMiniGameBefore());

    levels.LoadNextLevel();  // a type played before (stored 2): its flag is left as it is
    EXPECT_TRUE(Session().HasPlayedThisMiniGameBefore());
    FinishLevel();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MiniGamePlayed_L"), 2);
}

TEST_F(LevelTest, TheSessionViewAlwaysShowsTheCurrentLevelAndOutlivesItsManager) {
    GameConfig::SetLevelOrder({LevelIDs::Ea, LevelIDs::La});
    LevelManager& levels = StartLevels(
        {Record(LevelIDs::Ea, MiniGameTypes::DeepCleaning), Record(LevelIDs::La, MiniGameTypes::MopUp, 2)});
    // The same handle is held across a level change and the destruction of the manager.
    const auto view = LevelManager::Session();
    levels.LoadNextLevel();
    EXPECT_EQ(LevelManager::Session(), view);  // never replaced
    EXPECT_EQ(view->CurrentLevelID(), LevelIDs::La);
    EXPECT_EQ(view->MiniGameType(), MiniGameTypes::MopUp);
    EXPECT_EQ(view->MiniGameLevelIndex(), 2);
    EXPECT_EQ(view->CurrentLevelSessionMoneysLeftCount(), 0);

    // With the manager gone the view can still be read, and falls back to index 0 and an empty
    // game type.
    engine::Object::DestroyImmediate(levels.gameObject());
    EXPECT_EQ(view->CurrentLevelIndex(), 0);
    EXPECT_EQ(view->GameType(), "");
}

}  // namespace
}  // namespace game::test
