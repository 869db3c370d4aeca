/*
 * Tests how the player's money, keys, level and settings follow the events of the game and reach
 * persistent storage. A test first writes stored values if it needs any, then starts the manager,
 * which loads them, then raises the static events that other parts of the game would raise.
 * Results are read from three places: the manager's static getters, PlayerPrefs, and the money
 * events the fixture records. Stored values have to be written before the manager starts, or it
 * will not load them.
 */
#include "core/data/GameDataManager.h"

#include <any>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "core/config/LevelData.h"
#include "core/level/LevelManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/PlayerPrefs.h"
#include "meta/chestroom/BaseChestBehaviour.h"
#include "meta/keys/RewardedKeysManager.h"
#include "meta/shop/ShopMetaMinigame.h"
#include "meta/shop/ShopMetaRewardedChestBehaviour.h"
#include "meta/wheel/RewardedWheel.h"
#include "tests/support/TestWorld.h"
#include "ui/overlays/Floating3DRewardedMoneyBubbleUIElement.h"
#include "ui/panels/GamePanelUI.h"

namespace game {
namespace {

using engine::PlayerPrefs;
using engine::log::Level;
using engine::log::LogCapture;
using Managers::RewardedKeysManager;

// One RealScoreUpdated or RealSecondaryScoreUpdated as it was raised.
struct MoneyEvent {
    // Tells which of the two events was raised; the remaining fields are that event's arguments in
    // their order.
    bool secondary;
    int change;
    bool showText;
    FeedbackType feedback;
    // Lets a test compare a whole list of events at once, including their number.
    bool operator==(const MoneyEvent&) const = default;
};

void PrintTo(const MoneyEvent& e, std::ostream* os) {
    *os << (e.secondary ? "secondary(" : "primary(") << e.change << ", " << e.showText << ", "
        << static_cast<int>(e.feedback) << ")";
}

// Builds the argument of LevelSessionCompleted: a list of std::any values, with the success flag
// first, wrapped in a std::any itself. std::any gives a value back only under its exact type, so
// the nesting and the bool elements have to stay as they are.
std::any Completion(bool success) {
    return std::vector<std::any>{success, false};
}

class GameDataManagerTest : public ::testing::Test {
protected:
    // Storage is opened before the test body runs, so tests can prepare stored values. The
    // recorders subscribe before a manager exists and therefore also see money events raised
    // during its start-up.
    GameDataManagerTest() {
        PlayerPrefs::Open(_world.DataDir());
        _scoreToken =
            GameDataManager::RealScoreUpdated.Subscribe([this](int change, bool show, FeedbackType feedback) {
                _money.push_back({false, change, show, feedback});
            });
        _secondaryToken = GameDataManager::RealSecondaryScoreUpdated.Subscribe(
            [this](int change, bool show, FeedbackType feedback) {
                _money.push_back({true, change, show, feedback});
            });
    }

    // Creates and initialises the player data, as the main scene's start-up does.
    void StartPlayerData() {
        _manager = engine::GameObject::Create("GameDataManager").AddComponent<GameDataManager>();
        _manager->Initialize();
    }

    // A level manager whose session plays the saved level (one record for the default order's
    // first identifier is enough: every index plays it).
    void StartLevels() {
        // The record is created for one mini game and then given its identifier, because the
        // session looks for levels by the identifiers of the level order.
        LevelData level(MiniGameTypes::DeepCleaning, 0);
        level._levelID = LevelIDs::Ea;
        auto& levels = engine::GameObject::Create("LevelManager").AddComponent<LevelManager>();
        levels.SetLevels({level});
        levels.Initialize();
        // A failed ASSERT leaves only this helper, not the test that called it, and it needs a
        // function returning void.
        ASSERT_TRUE(LevelManager::Session());
    }

    // Members are destroyed in reverse order: the subscriptions go first, then the list their
    // handlers write to, and the world last.
    engine::test::TestWorld _world;
    // A reference that notices destruction: it converts to false once the manager's object is
    // gone.
    engine::Ref<GameDataManager> _manager;
    std::vector<MoneyEvent> _money;
    engine::Subscription _scoreToken, _secondaryToken;
};

TEST_F(GameDataManagerTest, AFreshInstallStartsAtLevelZeroWithNothingAndHapticsOn) {
    StartPlayerData();
    EXPECT_EQ(GameDataManager::CurrentLevel(), 0);
    EXPECT_EQ(GameDataManager::Score(), 0);
    EXPECT_EQ(GameDataManager::SecondaryScore(), 0);
    EXPECT_EQ(GameDataManager::KeyCount(), 0);
    // Vibration is the one setting here whose default is on, so a missing key can't simply be read
    // as 0.
    EXPECT_TRUE(GameDataManager::IsVibrateEnabled());
    EXPECT_EQ(GameDataManager::RewardedSpinCount(), 0);
    EXPECT_EQ(GameDataManager::RewardFillPercentage(), 0.0f);
    EXPECT_EQ(GameDataManager::RewardLevel(), 0);
    // A new player has a single card, already unlocked, and not an empty list.
    EXPECT_EQ(GameDataManager::HeavenUICardStates(), std::vector<UICardState>{UICardState::Unlocked});
    EXPECT_FALSE(GameDataManager::HellShopOpenedBefore());
}

TEST_F(GameDataManagerTest, StoredValuesAreLoadedAtStartUp) {
    // The keys are spelled out instead of shared with the code under test, so a renamed key fails
    // here. The one for spins has no underscores at its end.
    PlayerPrefs::SetInt("__FISHLEVELSAVEKEY__", 151);
    PlayerPrefs::SetInt("__SCORESAVEKEY__", 900);
    PlayerPrefs::SetInt("__SECONDARYSCOREKEY__", 12);
    PlayerPrefs::SetInt("__REWARDEDKEYKEY__", 2);
    PlayerPrefs::SetInt("__VIBRATIONKEY__", 5);
    PlayerPrefs::SetInt("__REWARDEDSPINKEY", 3);
    PlayerPrefs::SetFloat("__GAINEDPERCENTAGEKEY__", 0.5f);
    PlayerPrefs::SetInt("__REWARDLEVELINDEXKEY__", 2);
    // Card states are stored as one digit per card: "21" is a Rewarded card followed by an
    // Unlocked one.
    PlayerPrefs::SetString("__HELLUICARDSTATESKEY__", "21");
    StartPlayerData();
    EXPECT_EQ(GameDataManager::CurrentLevel(), 151);
    EXPECT_EQ(GameDataManager::Score(), 900);
    // A balance equal to the price is enough: 900 buys for 900 but not for 901.
    EXPECT_TRUE(GameDataManager::HavePrimaryMoney(900));
    EXPECT_FALSE(GameDataManager::HavePrimaryMoney(901));
    EXPECT_TRUE(GameDataManager::HaveSecondaryMoney(12));
    EXPECT_FALSE(GameDataManager::HaveSecondaryMoney(13));
    EXPECT_EQ(GameDataManager::KeyCount(), 2);
    EXPECT_TRUE(GameDataManager::IsVibrateEnabled());
    EXPECT_EQ(GameDataManager::RewardedSpinCount(), 3);
    EXPECT_EQ(GameDataManager::RewardFillPercentage(), 0.5f);
    EXPECT_EQ(GameDataManager::RewardLevel(), 2);
    EXPECT_EQ(GameDataManager::HellUICardStates(),
              (std::vector<UICardState>{UICardState::Rewarded, UICardState::Unlocked}));
}

// Level money is collected during the level and banked once, at its completion.
TEST_F(GameDataManagerTest, LevelMoneyIsBankedAtCompletionAndDroppedByARestart) {
    enum class Step { Score, Secondary, Restart };
    struct Case {
        const char* name;
        std::vector<std::pair<Step, int>> steps;
        bool success;
        int banked;
        int bankedSecondary;
    };
    // The cases share one manager, so totals carry over: the score goes 100, 130, 140, 165, 165
    // and the secondary score 0, 0, 4, 6. Money left pending by one case would show up in the next
    // one's balance.
    const Case cases[] = {
        {"two gains", {{Step::Score, 10}, {Step::Score, 20}}, true, 30, 0},
        {"restart drops the first attempt",
         {{Step::Score, 30}, {Step::Restart, 0}, {Step::Score, 10}},
         true,
         10,
         0},
        {"a failed level banks too", {{Step::Score, 25}, {Step::Secondary, 4}}, false, 25, 4},
        {"secondary money restarts too",
         {{Step::Secondary, 7}, {Step::Restart, 0}, {Step::Secondary, 2}},
         true,
         0,
         2},
    };
    PlayerPrefs::SetInt("__FISHLEVELSAVEKEY__", 4);
    PlayerPrefs::SetInt("__SCORESAVEKEY__", 100);
    StartPlayerData();
    StartLevels();
    int score = 100, secondary = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [step, amount] : c.steps) {
            if (step == Step::Score) LevelManager::Scored.Raise(amount, FeedbackType::SmallFeedback);
            if (step == Step::Secondary)
                LevelManager::SecondaryScored.Raise(amount, FeedbackType::SmallFeedback);
            if (step == Step::Restart) LevelManager::LevelRestarted.Raise();
        }
        // Collected money stays apart from the balance until the completion, which is what allows
        // a restart to drop it.
        EXPECT_EQ(GameDataManager::Score(), score) << "nothing is banked before the completion";
        LevelManager::LevelSessionCompleted.Raise(Completion(c.success));
        score += c.banked;
        secondary += c.bankedSecondary;
        EXPECT_EQ(GameDataManager::Score(), score);
        EXPECT_EQ(GameDataManager::SecondaryScore(), secondary);
        EXPECT_EQ(PlayerPrefs::GetInt("__SCORESAVEKEY__"), score);
        EXPECT_EQ(PlayerPrefs::GetInt("__SECONDARYSCOREKEY__"), secondary);
        // The level stays at 5 through all four completions because it is derived from the
        // session's index, 4 + 1, and not counted up. A failed level moves on as well.
        EXPECT_EQ(PlayerPrefs::GetInt("__FISHLEVELSAVEKEY__"), 5) << "the session's index + 1";
        EXPECT_EQ(GameDataManager::CurrentLevel(), 5);
    }
    EXPECT_TRUE(_money.empty()) << "level money is announced by the level manager, not here";
}

// StartLevels is left out on purpose, so there is no session to take the next index from. The 40
// collected must still be banked, the level stays at 8, and an error is logged.
TEST_F(GameDataManagerTest, ACompletionWithoutALevelSessionBanksButDoesNotMoveTheLevel) {
    PlayerPrefs::SetInt("__FISHLEVELSAVEKEY__", 8);
    StartPlayerData();
    LevelManager::Scored.Raise(40, FeedbackType::SmallFeedback);
    LogCapture capture;
    LevelManager::LevelSessionCompleted.Raise(Completion(true));
    EXPECT_EQ(GameDataManager::Score(), 40);
    EXPECT_EQ(GameDataManager::CurrentLevel(), 8);
    EXPECT_TRUE(capture.Contains(Level::Error, "without a level session"));
}

// Money from outside the level is banked and announced at once. The balloon's flag means
// "secondary", the chests' flag means "primary".
TEST_F(GameDataManagerTest, OutsideMoneyIsBankedAtOnceAndAnnounced) {
    PlayerPrefs::SetInt("__SCORESAVEKEY__", 150);
    StartPlayerData();
    using F = FeedbackType;
    struct Case {
        const char* name;
        std::function<void()> raise;
        MoneyEvent expected;
        int score, secondary;
    };
    // The order of the cases matters, as each starts from the balances left by the one before: the
    // score runs 150, 650, 750, 800, 150, -50. Gains are announced with their text shown.
    // Purchases arrive as positive prices, are announced as negative changes without text or
    // feedback, and may take the balance below zero.
    const Case cases[] = {
        {"balloon primary",
         [] { Floating3DRewardedMoneyBubbleUIElement::RewardedWatched.Raise(500, false, F::LargeFeedback); },
         {false, 500, true, F::LargeFeedback},
         650,
         0},
        {"balloon secondary",
         [] { Floating3DRewardedMoneyBubbleUIElement::RewardedWatched.Raise(40, true, F::None); },
         {true, 40, true, F::None},
         650,
         40},
        {"chest secondary",
         [] { BaseChestBehaviour::ChestOpened.Raise(750, false, false); },
         {true, 750, true, F::SmallFeedback},
         650,
         790},
        {"rewarded chest primary",
         [] { BaseChestBehaviour::ChestOpened.Raise(100, true, true); },
         {false, 100, true, F::SmallFeedback},
         750,
         790},
        {"shop chest primary",
         [] { ShopMetaRewardedChestBehaviour::ChestOpened.Raise(50, true, true); },
         {false, 50, true, F::SmallFeedback},
         800,
         790},
        {"shop buys with secondary",
         [] { ShopMetaMinigame::ShopBoughtItem.Raise(false, 90); },
         {true, -90, false, F::None},
         800,
         700},
        {"shop buys with primary",
         [] { ShopMetaMinigame::ShopBoughtItem.Raise(true, 650); },
         {false, -650, false, F::None},
         150,
         700},
        {"tool bought beyond the balance",
         [] { GameDataManager::OnBoughtItem(200); },
         {false, -200, false, F::None},
         -50,
         700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied before each case, so the comparison below demands exactly one event and no extra
        // one of the other currency.
        _money.clear();
        c.raise();
        EXPECT_EQ(_money, std::vector<MoneyEvent>{c.expected});
        EXPECT_EQ(GameDataManager::Score(), c.score);
        EXPECT_EQ(GameDataManager::SecondaryScore(), c.secondary);
        EXPECT_EQ(PlayerPrefs::GetInt("__SCORESAVEKEY__"), c.score) << "stored before the event";
        EXPECT_EQ(PlayerPrefs::GetInt("__SECONDARYSCOREKEY__"), c.secondary);
    }
}

TEST_F(GameDataManagerTest, KeysCountUpOnPopsAndResetWhenTheChestRoomOpens) {
    StartPlayerData();
    std::vector<int> seen;
    // The check runs inside the handler, at the moment of the event: a listener that reads the
    // storage must already find the new count there.
    const engine::Subscription token = GameDataManager::KeyCountUpdated.Subscribe([&] {
        EXPECT_EQ(PlayerPrefs::GetInt("__REWARDEDKEYKEY__"), GameDataManager::KeyCount()) << "stored first";
        seen.push_back(GameDataManager::KeyCount());
    });
    for (int i = 0; i < 3; ++i) RewardedKeysManager::BubblePopped.Raise();
    RewardedKeysManager::RewardedGameOpening.Raise();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0}));
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt("__REWARDEDKEYKEY__", -1), 0);
}

TEST_F(GameDataManagerTest, SettingsAndCountersAreStoredAtOnce) {
    // Starts from an odd stored value that counts as on. The first click must store 0 and the
    // second 1; the 5 does not come back.
    PlayerPrefs::SetInt("__VIBRATIONKEY__", 5);
    StartPlayerData();
    GamePanelUI::VibrationButtonClicked.Raise();
    EXPECT_FALSE(GameDataManager::IsVibrateEnabled());
    EXPECT_EQ(PlayerPrefs::GetInt("__VIBRATIONKEY__"), 0);
    GamePanelUI::VibrationButtonClicked.Raise();
    EXPECT_EQ(PlayerPrefs::GetInt("__VIBRATIONKEY__"), 1);

    wheel::RewardedWheel::OnRewardedWheelSpinned.Raise();
    EXPECT_EQ(PlayerPrefs::GetInt("__REWARDEDSPINKEY"), 1);
    GameDataManager::SetRewardedSpinCount(7);
    EXPECT_EQ(PlayerPrefs::GetInt("__REWARDEDSPINKEY"), 7);

    // The first argument chooses the shop, true for heaven and false for hell. Rewarded and
    // Complete are written as the digits 2 and 3, hence "23", and Locked as 0.
    GameDataManager::UpdateUICards(true, {UICardState::Rewarded, UICardState::Complete});
    GameDataManager::UpdateUICards(false, {UICardState::Locked});
    EXPECT_EQ(PlayerPrefs::GetString("__HEAVENUICARDSTATESKEY__"), "23");
    EXPECT_EQ(PlayerPrefs::GetString("__HELLUICARDSTATESKEY__"), "0");
    EXPECT_EQ(GameDataManager::HeavenUICardStates(),
              (std::vector<UICardState>{UICardState::Rewarded, UICardState::Complete}));
    GameDataManager::HellShopOpened();
    EXPECT_TRUE(GameDataManager::HellShopOpenedBefore());
    // The two shops remember separately whether they were opened.
    EXPECT_FALSE(GameDataManager::HeavenShopOpenedBefore());
}

TEST_F(GameDataManagerTest, ASecondInitializeDoesNotDoubleTheHandlers) {
    StartPlayerData();
    _manager->Initialize();
    // The last argument marks primary money, since the amount goes to Score() although the middle
    // one is false. Handlers subscribed twice would bank 200 and announce two events.
    BaseChestBehaviour::ChestOpened.Raise(100, false, true);
    EXPECT_EQ(GameDataManager::Score(), 100);
    EXPECT_EQ(_money.size(), 1u);
}

TEST_F(GameDataManagerTest, AGoneManagerIsNeverCalledAndItsDataIsNotTouched) {
    PlayerPrefs::SetInt("__SCORESAVEKEY__", 300);
    StartPlayerData();
    // The object has to be gone at once, not at the end of a frame, because the events that follow
    // must meet no manager.
    engine::Object::DestroyImmediate(_manager->gameObject());
    ASSERT_FALSE(_manager);

    RewardedKeysManager::BubblePopped.Raise();
    BaseChestBehaviour::ChestOpened.Raise(100, false, true);
    LevelManager::Scored.Raise(10, FeedbackType::None);
    LevelManager::LevelSessionCompleted.Raise(Completion(true));
    EXPECT_TRUE(_money.empty());
    EXPECT_EQ(PlayerPrefs::GetInt("__SCORESAVEKEY__"), 300);
    // The key was never stored before, so its absence shows that the pop wrote nothing.
    EXPECT_FALSE(PlayerPrefs::HasKey("__REWARDEDKEYKEY__"));

    // Reads answer the install defaults; changes are refused with an error.
    EXPECT_EQ(GameDataManager::Score(), 0);
    EXPECT_TRUE(GameDataManager::IsVibrateEnabled());
    LogCapture capture;
    // The purchase is refused as a whole: the error names the method, and the stored score keeps
    // its 300.
    GameDataManager::OnBoughtItem(50);
    EXPECT_TRUE(capture.Contains(Level::Error, "OnBoughtItem"));
    EXPECT_EQ(PlayerPrefs::GetInt("__SCORESAVEKEY__"), 300);
}

}  // namespace
}  // namespace game
