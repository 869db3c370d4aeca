// The keys and the chest room in the whole game, through the input and event systems only: a key
// collected on each of three levels (a tapped balloon, one popped for the player at the level's
// end, a tapped one again) opens the chest room over the third level; the scripted player opens
// three chests, watches a video (the scripted ad layer behind the ad facade) for three more keys, opens three
// more, and the room ends by itself; the level then plays to its end and the next level starts with the
// chests' money banked.

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "core/config/GameConfig.h"
#include "core/config/LevelIDs.h"
#include "core/data/GameDataManager.h"
#include "core/game/GameManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "meta/chestroom/ChestBehaviour.h"
#include "meta/chestroom/ChestOpeningMetaMiniGameManager.h"
#include "meta/keys/RewardedKeysManager.h"
#include "services/ads/AdResult.h"
#include "tests/support/game/GameTestWorld.h"
#include "tests/support/game/TemplateStageLevels.h"
#include "tests/support/minigames/ChestRoomPlayer.h"
#include "tests/ui/offers/ScriptedAds.h"
#include "ui/manager/PopupTypes.h"
#include "ui/manager/UIManager.h"
#include "ui/overlays/Floating3DItemOverlayUIsHandler.h"
#include "ui/overlays/Floating3DRewardedKeyBubbleOverlayUI.h"

namespace game::test {
namespace {

using Vantora::Qarvel::AdResult;
constexpr OverlayTypes kKeyBalloon = OverlayTypes::Floating3DRewardedKeyOverlayUI;

engine::Ref<Floating3DRewardedKeyBubbleUIElement> KeyBalloon() {
    auto overlay = GameManager::UIManager()->GetOverlayUI<Floating3DRewardedKeyBubbleOverlayUI>(kKeyBalloon);
    return overlay ? overlay->KeyBalloon() : engine::Ref<Floating3DRewardedKeyBubbleUIElement>();
}

// Waits for the level's key balloon and taps it where the player sees it.
bool TapKeyBalloon(GameTestWorld& game) {
    if (!game.RunUntil([] {
            return UIManager::ActivePopupType() != PopupTypes::LevelEndPopup &&
                   GameManager::UIManager()->IsOverlayOpen(kKeyBalloon) && KeyBalloon() &&
                   KeyBalloon()->gameObject().ActiveInHierarchy();
        }))
        return false;
    game.Step(3);
    const engine::Vector3 p = Floating3DItemOverlayUIsHandler::OverlayCamera()->WorldToScreenPoint(
        KeyBalloon()->transform().Position());
    const int keys = GameDataManager::KeyCount();
    game.Input().Tap({p.x, p.y});
    return game.RunUntil([keys] { return GameDataManager::KeyCount() != keys; }, 1.0);
}

// Plays the template level to its end (a tap on its ball) and waits for the next one.
bool FinishLevel(GameTestWorld& game, int nextLevel) {
    // The previous level's end popup closes as the level comes in.
    return game.RunUntil([] { return UIManager::ActivePopupType() != PopupTypes::LevelEndPopup; }) &&
           game.TapTemplateTarget() && game.RunUntilLevelEndPopupShows() &&
           game.RunUntilLevelStarted(nextLevel);
}

TEST(ChestRoomEndToEnd, ThreeKeysOverThreeLevelsOpenTheChestRoomWhoseChestsPayWhatTheyShow) {
    TempDataDirectory dir;
    GameTestWorld game(dir.Path(), [] {
        PlayFirstLevelsOnTheTemplateStage();
        GameConfig::SetLevelOrder({LevelIDs::Ea, LevelIDs::Ef, LevelIDs::Ea, LevelIDs::Ef});
        GameConfig::SetKeyUsingGames({"E"});
        // The prize balloons float over the chest room too; these levels show none, so every tap
        // of the player reaches the room.
        GameConfig::SetPrimaryMoneyBubbleGames({});
        GameConfig::SetSecondaryMoneyBubbleGames({});
    });
    ASSERT_TRUE(GameTestWorld::Session().IsKeyUsingLevel());
    const auto ads = ScriptedAds::Install();

    ASSERT_TRUE(TapKeyBalloon(game));  // level 1: tapped
    EXPECT_EQ(GameDataManager::KeyCount(), 1);
    ASSERT_TRUE(FinishLevel(game, 1));
    ASSERT_TRUE(game.RunUntil([] { return GameManager::UIManager()->IsOverlayOpen(kKeyBalloon); }));
    ASSERT_TRUE(FinishLevel(game, 2));  // level 2: popped for the player at the end
    EXPECT_EQ(GameDataManager::KeyCount(), 2);

    const int scoreBefore = GameDataManager::Score(), gemsBefore = GameDataManager::SecondaryScore();
    ASSERT_TRUE(TapKeyBalloon(game));  // level 3: the third key opens the room over the level
    EXPECT_EQ(GameDataManager::KeyCount(), 0);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    ASSERT_TRUE(game.RunUntil([] { return ChestRoomPlayer::OpenRoom() != nullptr; }, 2.0));
    EXPECT_FALSE(GameTestWorld::CurrentMiniGame()->MiniGameCamera()->gameObject().ActiveSelf());

    // The player plays until the room has closed; the ad layer reports its video watched to the
    // end a second after it was asked for.
    ChestRoomPlayer player;
    const auto keys = GameManager::RewardedKeysManager();
    std::size_t delivered = 0;
    for (double t = 0, asked = 0; t < 30.0 && keys->RoomState() != RewardedKeysManager::ChestRoomState::Idle;
         t += GameTestWorld::kFrame) {
        if (ads->shows.size() > delivered) {
            if (asked == 0) asked = t;
            if (t - asked > 1.0) {
                ads->Deliver(AdResult::REWARD);
                ++delivered;
            }
        }
        player.BeforeFrame(game.Input());
        game.Step();
    }
    EXPECT_EQ(ads->shows, std::vector<std::string>{"3MoreKeys"});
    ASSERT_EQ(keys->RoomState(), RewardedKeysManager::ChestRoomState::Idle);
    EXPECT_EQ(player.Visits(), 1);
    ASSERT_EQ(player.Shown().size(), 6u);  // three keys, then three more from the video
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(GameTestWorld::CurrentMiniGame()->MiniGameCamera()->gameObject().ActiveSelf());

    // Every amount shown was banked, coins and gems apart.
    int coins = 0, gems = 0;
    const auto* room = RewardedKeysManager::ChestOpeningMetaMiniGameManager().Get();
    for (const auto& chest : room->Chests()) {
        auto* keyChest = dynamic_cast<ChestBehaviour*>(chest.Get());
        if (!keyChest || !keyChest->IsOpened()) continue;
        (keyChest->IsPrimaryScore() ? coins : gems) += keyChest->ContainingMoney();
    }
    EXPECT_EQ(coins + gems, std::accumulate(player.Shown().begin(), player.Shown().end(), 0));
    EXPECT_EQ(GameDataManager::Score(), scoreBefore + coins);
    EXPECT_EQ(GameDataManager::SecondaryScore(), gemsBefore + gems);
    EXPECT_EQ(RewardedKeysManager::SessionScoreOnlyNonRewarded(), coins);
    EXPECT_EQ(RewardedKeysManager::SessionSecondaryScoreOnlyNonRewarded(), gems);

    const auto moreKeys = game.AnalyticsEvents("UI_Button_Rewarded_MoreKeys");
    ASSERT_EQ(moreKeys.size(), 1u);
    std::vector<std::string> names;
    for (const auto& item : moreKeys[0]["parameters"].items()) names.push_back(item.key());
    EXPECT_EQ(names, (std::vector<std::string>{"LevelIndex", "LevelTag", "PrimaryMoneyEarned",
                                               "SecondaryMoneyEarned"}));
    EXPECT_EQ(moreKeys[0]["parameters"]["LevelIndex"], 3);
    const auto closed = game.AnalyticsEvents("UI_Screen_ChestRoom_Close");
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0]["parameters"].dump(), R"({"LevelIndex":3,"LevelTag":"Ea","TotalPrimaryMoney":)" +
                                                  std::to_string(coins) + R"(,"TotalSecondaryMoney":)" +
                                                  std::to_string(gems) + "}");

    // The level goes on where it stopped and moves on to the next one, the money kept.
    const int banked = GameDataManager::Score();
    ASSERT_TRUE(FinishLevel(game, 3));
    EXPECT_GE(GameDataManager::Score(), banked);
    EXPECT_EQ(GameTestWorld::Session().CurrentLevelID(), LevelIDs::Ef);
    EXPECT_FALSE(keys->IsThisLevelCollected());
}

TEST(ChestRoomEndToEnd, AThirdKeyPoppedAtTheLevelEndHoldsTheLevelEndUntilTheRoomHasClosed) {
    TempDataDirectory dir;
    GameTestWorld game(dir.Path(), [] {
        PlayFirstLevelsOnTheTemplateStage();
        GameConfig::SetLevelOrder({LevelIDs::Ea, LevelIDs::Ef});
        GameConfig::SetKeyUsingGames({"E"});
        GameConfig::SetPrimaryMoneyBubbleGames({});
        GameConfig::SetSecondaryMoneyBubbleGames({});
        engine::PlayerPrefs::SetInt("__REWARDEDKEYKEY__", 2);
    });
    const auto ads = ScriptedAds::Install();
    ASSERT_TRUE(game.RunUntil([] { return GameManager::UIManager()->IsOverlayOpen(kKeyBalloon); }));
    ASSERT_TRUE(game.TapTemplateTarget());  // the balloon is still afloat: popped for the player
    ASSERT_TRUE(game.RunUntil([] { return ChestRoomPlayer::OpenRoom() != nullptr; }, 3.0));

    // The player opens the rewarded chest through its video, uses the three keys and leaves.
    ChestRoomPlayer player({.watchForMoreKeys = false, .openRewardedChest = true});
    const auto keys = GameManager::RewardedKeysManager();
    bool delivered = false;
    for (double t = 0; t < 30.0 && keys->RoomState() == RewardedKeysManager::ChestRoomState::Open;
         t += GameTestWorld::kFrame) {
        if (!delivered && ads->shows.size() == 1 && t > 0.5) {
            ads->Deliver(AdResult::REWARD);
            delivered = true;
        }
        EXPECT_FALSE(LevelEndShows());
        player.BeforeFrame(game.Input());
        game.Step();
    }
    ASSERT_EQ(player.Shown().size(), 3u);
    EXPECT_EQ(ads->shows, std::vector<std::string>{"RewardedChest"});
    // The level end comes 1 s after the room has closed.
    ASSERT_TRUE(
        game.RunUntil([&] { return keys->RoomState() == RewardedKeysManager::ChestRoomState::Idle; }, 1.0));
    const int banked = GameDataManager::Score() + GameDataManager::SecondaryScore();
    game.StepSeconds(0.9);
    EXPECT_FALSE(LevelEndShows());
    ASSERT_TRUE(game.RunUntilLevelEndPopupShows(1.0));

    int rewarded = 0;
    for (const auto& chest : RewardedKeysManager::ChestOpeningMetaMiniGameManager()->Chests())
        if (chest->IsRewarded()) rewarded = chest->ContainingMoney();
    EXPECT_GE(rewarded, 750);
    const int keyChests = std::accumulate(player.Shown().begin(), player.Shown().end(), 0);
    EXPECT_EQ(RewardedKeysManager::SessionScoreOnlyNonRewarded() +
                  RewardedKeysManager::SessionSecondaryScoreOnlyNonRewarded(),
              keyChests);                     // the rewarded chest is left out of the sums
    EXPECT_EQ(banked, keyChests + rewarded);  // every chest shown paid, the rewarded one too
    ASSERT_TRUE(game.RunUntilLevelStarted(1));
}

}  // namespace
}  // namespace game::test
