// The wheel of fortune level played end to end in the game test world through the input and
// event systems only, with the services' local ad stand-in: the scripted player taps the spin
// button, the free slice is paid, and the golden wheel is spun for a video the stand-in shows
// and pays (the player's first rewarded spin selects a tool of the next mini-game, which starts
// with it), or declined.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/config/GameConfig.h"
#include "core/config/LevelIDs.h"
#include "core/data/GameDataManager.h"
#include "core/game/GameManager.h"
#include "core/tools/RewardedObjectManager.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "meta/wheel/SoftWheel.h"
#include "meta/wheel/WheelOfFortuneLevelManager.h"
#include "meta/wheel/WheelOfFortuneManager.h"
#include "minigames/shared/toolset/ToolSetHandler.h"
#include "services/consent/sdk/LocalConsentSdk.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/game/StoredTools.h"
#include "tests/support/minigames/WheelOfFortunePlayer.h"

namespace game::test {
namespace {

using wheel::WheelOfFortuneManager;
using enum ItemStatus;
using Vantora::Qarvel::Production::LocalConsentSdk;

struct Played {
    int freeMoney = 0;
    int goldenMoney = 0;
};

// Plays the wheel level (before a hand-held vacuum level) with `player` to its end.
Played PlayWheel(GameTestWorld& game, WheelOfFortunePlayer& player) {
    Played played;
    auto* manager = WheelOfFortuneManager::Instance.Get();
    EXPECT_NE(manager, nullptr);
    if (!manager) return played;
    engine::Subscription paid = manager->Scored.Subscribe([&](int amount, FeedbackType) {
        (manager->CurrentIsRewarded() ? played.goldenMoney : played.freeMoney) += amount;
    });
    EXPECT_TRUE(PlayUntilLevelEnd(game, player, 40.0));
    return played;
}

// Started from the boot scene, so the services' ad stand-in runs and loads its videos; the level
// order comes with the start-up configuration.
TEST(WheelOfFortuneEndToEnd, ATapSpinsTheWheelAWatchedVideoSpinsTheGoldenWheelAndItsToolStartsTheNextLevel) {
    TempDataDirectory dir;
    const std::filesystem::path config = dir.Path() / "wheel-config.json";
    std::ofstream(config) << R"({"assignmentId": "wheel", "configs": {"LevelOrder": "\"0Za0\",\"0Na0\""}})";
    GameTestWorld game(dir.Path(), GameTestWorld::FromBootScene{
                                       .beforeBoot =
                                           [] {
                                               SeedStoredTools(MiniGameTypes::HandheldCleaner, {Selected, Lock, Lock});
                                               // The consent dialog was answered on an earlier start.
                                               engine::PlayerPrefs::SetInt(LocalConsentSdk::StatusKey, 4);
                                           },
                                       .remoteConfigSource = config.string()});
    ASSERT_TRUE(game.RunUntilMainSceneLoaded());
    ASSERT_EQ(GameTestWorld::Session().CurrentLevelID(), LevelIDs::Za);
    WheelOfFortunePlayer player(WheelOfFortunePlayer::Choice::Watch);
    const Played played = PlayWheel(game, player);
    EXPECT_EQ(player.SpinTaps(), 1);
    EXPECT_GE(player.GoldenTaps(), 1);
    EXPECT_GT(played.freeMoney, 0);
    EXPECT_EQ(played.goldenMoney, 0) << "the first rewarded spin lands on a tool";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("__REWARDEDSPINKEY"), 1);
    EXPECT_EQ(GameDataManager::Score(), played.freeMoney);
    ASSERT_EQ(game.AnalyticsEvents("GD_LevelComplete").size(), 1u);
    EXPECT_EQ(game.AnalyticsEvents("GD_LevelComplete")[0]["parameters"]["LevelTag"], "Za");

    ASSERT_TRUE(game.RunUntilLevelStarted(1));
    EXPECT_EQ(GameTestWorld::Session().CurrentLevelID(), LevelIDs::Na);
    EXPECT_EQ(GameManager::RewardedObjectManager()->GetSelectedItem(MiniGameTypes::HandheldCleaner), 1);
    ToolSetHandler* picker = GameTestWorld::CurrentMiniGame()->gameObject().GetComponentInChildren<ToolSetHandler>(true);
    ASSERT_NE(picker, nullptr);
    for (int variant = 0; variant < ToolSetHandler::kVariantCount; ++variant)
        for (const auto& piece : picker->RewardedObjects()[static_cast<std::size_t>(variant)].ObjectPieces)
            if (piece) {
                EXPECT_EQ(piece->gameObject().ActiveSelf(), variant == 1) << "variant " << variant;
            }
}

TEST(WheelOfFortuneEndToEnd, DecliningTheGoldenWheelBanksTheFreeSpinAndMovesOn) {
    TempDataDirectory dir;
    GameTestWorld game(dir.Path(), [] { GameConfig::SetLevelOrder({LevelIDs::Za, LevelIDs::Na}); });
    WheelOfFortunePlayer player(WheelOfFortunePlayer::Choice::Decline);
    const Played played = PlayWheel(game, player);
    EXPECT_EQ(player.SpinTaps(), 1);
    EXPECT_EQ(player.GoldenTaps(), 1);
    EXPECT_EQ(played.goldenMoney, 0);
    EXPECT_EQ(GameDataManager::Score(), played.freeMoney);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("__REWARDEDSPINKEY"), 0);
    EXPECT_EQ(game.AnalyticsEvents("UI_Button_SpinMega_NoThanks").size(), 1u);
    ASSERT_TRUE(game.RunUntilLevelStarted(1));
    EXPECT_EQ(GameTestWorld::Session().CurrentLevelID(), LevelIDs::Na);
}

}  // namespace
}  // namespace game::test
